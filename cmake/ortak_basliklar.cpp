// The owner of the shared precompiled headers of the libraries.
