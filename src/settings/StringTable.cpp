#include "settings/StringTable.h"

#include <unordered_map>

namespace tessaro {

const std::string& LoadString(int id) {
  static const std::unordered_map<int, std::string> table = {
      {62461, "No puedo abrir el fichero"},
  };
  static const std::string empty;
  const auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}

}  // namespace tessaro
