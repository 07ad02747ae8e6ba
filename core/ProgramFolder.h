#pragma once

#include <QString>

// The folder of the executable, without a trailing separator. Tests point it at a
// folder of their own.
QString programFolder();
void overrideProgramFolder(const QString& folder); // empty restores the executable's folder

// Resolves a path written with "\" or "/" whose elements may differ in case from the
// files on disk (catalogues are made on systems that ignore case). Yields the path of
// the existing file or folder, or an empty text when nothing matches.
QString findPathIgnoringCase(const QString& path);
