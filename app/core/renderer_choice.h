// Which scene-graph renderer the window draws with.
//
// Without a graphics processor, OpenGL runs as a software rasteriser (llvmpipe) that compiles
// every shader on the processor; Qt Quick's own software renderer draws the same screens
// faster, repaints only what changed and needs far less memory. The program therefore uses
// the software renderer when the machine has no graphics device (or software GL is asked
// for), and leaves the choice to Qt when the user named a renderer himself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace emberloom {

struct RendererFacts {
  // The environment variable's value, or nullopt when it is not set.
  std::function<std::optional<std::string>(std::string_view name)> environment;
  // Whether the machine has a device a hardware OpenGL or Vulkan driver could use.
  std::function<bool()> hasGraphicsDevice;
};

// True when the window should draw with Qt Quick's software renderer.
bool useSoftwareRenderer(const RendererFacts& facts);

// The facts of this process and machine: its environment, and whether /dev/dri has a
// render or card node or /dev/nvidia0 exists.
RendererFacts systemRendererFacts();

}  // namespace emberloom
