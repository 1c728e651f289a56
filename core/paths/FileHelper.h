#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Kel {

// Small file and folder operations that also understand paths inside the installed
// package (any path containing "!/assets/", optionally prefixed "jar:file://"). The plain
// operations are safe on worker threads for their own paths. Failures are logged and
// answered with false.
//
// A namespace rather than a class, so that neighbouring services (the copy job, the
// decoder of enciphered files) add their members from their own files.
namespace FileHelper {

class FileCoper;       // core/runloop/FileCoper.h
class FileCoperEvent;  // core/runloop/FileCoperEvent.h

bool IsAndroidStreamingAssets(std::string_view path);
// The package reader's address for a path inside the package ("jar:file://" dropped).
std::string PackageAddress(std::string_view path);

// The text after the last "." in lower case; empty without a ".".
std::string GetSuffix(std::string_view filename);
// The text before the last "/"; empty without a "/".
std::string GetFilePath(std::string_view fileFullPath);

bool IsFileExist(std::string_view fullDir);
bool IsFolderExits(std::string_view path);
// False when the folder exists already; otherwise creates it with its parents.
bool CreateNewFolder(std::string_view path);
// False when there is no such file.
bool DeleteFileSync(std::string_view path);
// False, touching nothing, when the source is missing; otherwise the source replaces the
// destination by rename, so the old destination stays whole until the new one is there.
bool MoveFileSync(std::string_view rawPath, std::string_view destPath);
// The move itself, without a log line: false with the reason in *errorText on failure.
bool ReplaceFile(std::string_view rawPath, std::string_view destPath, std::string* errorText);
// Copies a plain or packaged file over the target (through a temporary file and a rename).
bool CopyFile(std::string_view sourceFile, std::string_view targetFileName);
// The file holds exactly these bytes afterwards (temporary file, then rename). No log line.
bool WriteFile(std::span<const uint8_t> pReadByte, std::string_view fileName);
// Empties a folder strictly inside the persistent folder (a relative name is taken below
// it); the folder itself stays. Anything outside, or inside the installed data folder,
// answers false and deletes nothing.
bool ClearDirectory(std::string_view path);

}  // namespace FileHelper
}  // namespace Kel
