// The library's sources are the files of this folder.
