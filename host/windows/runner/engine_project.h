// What the engine is started with: the "data" folder beside the program, the engine's asset
// folder and ICU data file inside it, the compiled application module "app.so", and the
// command line's arguments in UTF-8. Owns the texts that EmberloomEngineProject points at.
#pragma once

#include <string>
#include <vector>

#include "emberloom_engine.h"

namespace emberloom::host {

class EngineProject {
 public:
  // `data_path` is the project folder; the other paths are made from it.
  EngineProject(std::string data_path, std::vector<std::string> entry_arguments);

  // Valid while this object lives and is not changed.
  const EmberloomEngineProject& Get() const { return project_; }

 private:
  std::string data_path_;
  std::string assets_path_;
  std::string icu_data_path_;
  std::string module_path_;
  std::vector<std::string> arguments_;
  std::vector<const char*> argument_pointers_;
  EmberloomEngineProject project_{};
};

}  // namespace emberloom::host
