// Safe replacement on Windows: a file that another program holds without sharing it.
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <windows.h>
// windows.h names ReplaceFileW ReplaceFile; here it is the file layer's.
#undef ReplaceFile

#include <cerrno>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::bytesOf;
using test::listing;

TEST(ReplaceFile, AFileHeldByAnotherProgramStaysWholeAndNoTemporaryIsLeft) {
  test::TempDir tmp;
  tmp.write("SHIP.HST", "ships");
  const HANDLE held = CreateFileW((tmp / "SHIP.HST").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  FileError error;
  const bool replaced = ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more"), &error);
  CloseHandle(held);
  EXPECT_FALSE(replaced);
  // The temporary is written and cannot take the file's place.
  EXPECT_EQ(error.step, FileStep::Rename);
  EXPECT_EQ(error.code, EACCES);
  EXPECT_FALSE(error.inPlace);
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("ships"));
  EXPECT_EQ(listing(tmp.path()), std::vector<std::string>{"SHIP.HST"});
  // Let go, the file is replaced.
  EXPECT_TRUE(ReplaceFile(tmp / "SHIP.HST", bytesOf("SHIPS and more")));
  EXPECT_EQ(tmp.read("SHIP.HST"), bytesOf("SHIPS and more"));
}

}  // namespace
}  // namespace vt
