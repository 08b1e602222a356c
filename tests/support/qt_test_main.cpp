// The main of the GUI tests: one QApplication for the whole program, on the platform the test's
// environment names (QT_QPA_PLATFORM, offscreen under CTest). Listing the tests needs no
// window system, so no application is made for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  bool listing = false;  // before InitGoogleTest, which takes its flags out of argv
  for (int i = 1; i < argc; ++i) listing |= std::strcmp(argv[i], "--gtest_list_tests") == 0;
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!listing) application = std::make_unique<QApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
