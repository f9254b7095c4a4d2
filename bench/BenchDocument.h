// A large document-like XML file for the XML benchmarks: nested notes with
// attributes, text with entities and non-ASCII characters, written in the
// layout of XMLWriter. The same seed always gives the same file.
#pragma once

#include <cstddef>
#include <filesystem>

// Writes about `bytes` bytes of XML to a new file in a private temporary folder
// and returns its path; the caller removes the folder.
std::filesystem::path WriteBenchDocument(size_t bytes);
