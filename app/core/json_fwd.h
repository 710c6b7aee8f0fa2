// The program's JSON type by name only, for headers that pass documents by reference or
// declare functions that take or give one: including the whole JSON library in every
// model header would put it into nearly every file of the program.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace emberloom {

using Json = nlohmann::ordered_json;

}  // namespace emberloom
