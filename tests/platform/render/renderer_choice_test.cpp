/*
 * Checks that a GPU is recognised by the device files in a folder, using a temporary folder in
 * place of the real one.
 */
#include "platform/render/renderer_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(RendererChoice, AGpuIsSeenByItsDeviceNode) {
  fs::path dev = fs::temp_directory_path() / ("siegeline_dev_" + std::to_string(::getpid()));
  fs::remove_all(dev);
  fs::create_directories(dev);
  EXPECT_FALSE(eng::gpu_device_present(dev));  // no dri folder at all
  fs::create_directories(dev / "dri" / "by-path");
  // A dri folder holding only a subfolder is not yet a GPU.
  EXPECT_FALSE(eng::gpu_device_present(dev));
  struct Case {
    const char* node;
    bool gpu;
  };
  for (const Case& c : {Case{"dri/renderD128", true}, Case{"dri/card0", true}, Case{"nvidia0", true},
                        Case{"dri/controlD64", false}, Case{"nvidiactl", false}}) {
    // The unnamed stream closes at the end of this statement, so the file exists before the check.
    std::ofstream(dev / c.node).put('\0');
    EXPECT_EQ(eng::gpu_device_present(dev), c.gpu) << c.node;
    // Removed so that the next name is judged alone.
    fs::remove(dev / c.node);
  }
  fs::remove_all(dev);
}

}  // namespace
