/*
 * Fetches an asset's bytes from a file under the root folder or from a map, reporting either miss
 * as AssetError.
 */
#include "data/asset_reader.h"

#include <fstream>
#include <sstream>

namespace emberloom {

std::string FileAssetReader::read(const std::string& path) const {
  std::ifstream in(root_ / path, std::ios::binary);
  if (!in) throw AssetError("cannot read " + path);
  std::ostringstream text;
  // An empty file sets a fail state on text only, so it reads as "".
  text << in.rdbuf();
  if (in.bad()) throw AssetError("cannot read " + path);
  return std::move(text).str();
}

std::string MemoryAssetReader::read(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) throw AssetError("cannot read " + path);
  return it->second;
}

}  // namespace emberloom
