// A library whose folder has no sources yet still builds.
