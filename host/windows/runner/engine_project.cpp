/*
 * Turns one project folder and the argument list into the engine's start record, whose raw
 * pointers lead into members of the same object.
 */
#include "engine_project.h"

namespace emberloom::host {

// The folder name that the engine's tooling gives its asset bundle inside the project folder.
constexpr const char kAssetFolderName[] = "assets";

// The other paths read data_path_, not the moved-from parameter, so data_path_ must stay declared
// first.
EngineProject::EngineProject(std::string data_path, std::vector<std::string> entry_arguments)
    : data_path_(std::move(data_path)),
      assets_path_(data_path_ + "\\" + kAssetFolderName),
      icu_data_path_(data_path_ + "\\icudtl.dat"),
      module_path_(data_path_ + "\\app.so"),
      arguments_(std::move(entry_arguments)) {
  // Runs once arguments_ has its final size; growing it later could move the texts these pointers
  // lead to.
  for (const auto& argument : arguments_) argument_pointers_.push_back(argument.c_str());
  project_.struct_size = sizeof(EmberloomEngineProject);
  project_.data_path = data_path_.c_str();
  project_.assets_path = assets_path_.c_str();
  project_.icu_data_path = icu_data_path_.c_str();
  project_.module_path = module_path_.c_str();
  project_.entry_argument_count = static_cast<int>(argument_pointers_.size());
  project_.entry_arguments = argument_pointers_.empty() ? nullptr : argument_pointers_.data();
}

}  // namespace emberloom::host
