// Loads a shared library from bytes already in memory instead of from its file. The program checks its
// clip module's bytes before it trusts them; loading those very bytes closes the gap between the check and
// the load, and no later change of the file on disk (cut short, overwritten in place) can reach the mapped
// library, where it would fault the running program. The bytes go into an anonymous file of the process's
// own, sealed against every change before the system's loader maps it.
//
// Every symbol of the library and of the libraries it needs is bound while it loads: a missing one (a
// foreign or broken FFmpeg first in the loader's path) fails the load, where binding at the first call
// would end the process there.
#pragma once

#include <QByteArray>
#include <QString>

namespace cifrolad {

// The loaded library's handle for FindSymbol, or null with `error` set (one line). `name` is the library's
// name in the process's map of files and in messages. The library stays loaded for the rest of the run.
void* LoadSealedLibrary(const QByteArray& bytes, const QString& name, QString& error);

// The address of the symbol `symbol` of a library from LoadSealedLibrary, or null.
void* FindSymbol(void* library, const char* symbol);

}  // namespace cifrolad
