#include "FuzzInput.h"
#include "formats/xml/CXXMLFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::CXXMLFile xml(tessaro::fuzz::WriteInput(data, size, "xml"));
  xml.Parse();
  // Walk what was built, as the readers do.
  xml.Root().VisitDescendants([](const tessaro::CElement& e) {
    (void)tessaro::CXXMLFile::GetElementText(e);
    (void)e.Attributes();
    return true;
  });
  return 0;
}
