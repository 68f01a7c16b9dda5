// A shared library that defines nothing. Under the file name of one of FFmpeg's libraries and first in the
// system loader's path, it is the foreign or broken FFmpeg a school machine may hold: the clip module
// linked against the real one finds none of its symbols in it.
