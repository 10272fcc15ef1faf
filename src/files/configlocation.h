#pragma once
// The folder that holds kavelo.ini, calc.ini and mapp.ini: the program's own
// folder when the program may write there (a copy unpacked in the user's own
// folders), otherwise the user's configuration folder (an installed program,
// also one that the user may write to, such as root's /usr/bin or a
// `cmake --install --prefix ~/.local`).

#include <QString>

#include <string>

namespace kavelo {

/// The folder for the program's configuration files, with the platform's
/// separators. The user's configuration folder is created when it is used and
/// missing.
QString configFolder();

/// The same choice for a given program folder (configFolder() passes the
/// folder of the running program).
QString configFolderFor(const QString& programFolder);

/// A file in a configuration folder, as the file functions take it (UTF-8,
/// the platform's separators).
std::string configFilePath(const QString& folder, const std::string& fileName);

}  // namespace kavelo
