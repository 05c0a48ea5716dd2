#pragma once
// Whether an XML file was written to its end. Our XML parser closes the elements a file
// leaves open without a word, so a track file cut short would read as a shorter track;
// a whole file ends with the end tag of its document element.

#include <filesystem>
#include <string_view>

namespace tessaro {

// True when the last tag of the file at `path` is the end tag of `elementName` ("kml" for
// "</kml>", under any namespace prefix); blanks and line ends may surround it, and the zero
// bytes of UTF-16 text are passed over. False when the file cannot be read.
bool EndsWithEndTag(const std::filesystem::path& path, std::string_view elementName);

}  // namespace tessaro
