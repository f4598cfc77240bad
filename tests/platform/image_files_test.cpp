#include "platform/image_files.h"

#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

TEST(ImageFiles, WhatWasReadAheadIsTakenOnceAndAnythingElseIsReadWhenAsked) {
  Runtime runtime;
  const std::filesystem::path coin = Picture("ui/coin").File(), star = Picture("fx/star").File(),
                              trophy = Picture("ui/trophy").File();
  const Bitmap coinPixels = ImageFiles::Read(coin), starPixels = ImageFiles::Read(star);
  ASSERT_FALSE(coinPixels.IsEmpty());
  ImageFiles files;
  files.ReadAhead({coin, coin, star});
  // Only the first call reads ahead: this one must not leave a file waiting for ever.
  files.ReadAhead({trophy});
  for (int taken = 0; taken < 2; ++taken) {
    EXPECT_EQ(files.Take(coin).pixels, coinPixels.pixels);
    EXPECT_FALSE(files.Take(trophy).IsEmpty());
  }
  files.Forget();
  EXPECT_EQ(files.Take(star).pixels, starPixels.pixels);
}

}  // namespace
}  // namespace tumbrelin
