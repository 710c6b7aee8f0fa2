// Reads the catalogue's shipped files as whole UTF-8 texts.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace emberloom {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetReader {
 public:
  virtual ~AssetReader() = default;
  // The whole text of the asset at a path such as "assets/data/recipes.json". Throws
  // AssetError when it cannot be read.
  virtual std::string read(const std::string& path) const = 0;
};

// Reads assets from a folder on disk (the data folder beside the program).
class FileAssetReader final : public AssetReader {
 public:
  explicit FileAssetReader(std::filesystem::path root) : root_(std::move(root)) {}
  std::string read(const std::string& path) const override;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Serves assets from memory; used by tests and benchmarks.
class MemoryAssetReader final : public AssetReader {
 public:
  MemoryAssetReader() = default;
  explicit MemoryAssetReader(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  void put(const std::string& path, std::string text) { files_[path] = std::move(text); }
  std::string read(const std::string& path) const override;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace emberloom
