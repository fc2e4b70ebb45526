/*
 * Checks how DynamicLibrary maps library and entry point names, and how it loads a shared library
 * and finds symbols in it.
 */
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(DynamicLibraryTest, MapsTheOriginalNames)
{
    // The patch DLL name maps to its .so name in any case and keeps its directory; other .DLL
    // names are lower-cased with .so, and other names pass unchanged.
    EXPECT_EQ(DynamicLibrary::libraryFileName("TVPATCH.DLL"), "libtavlopatch.so");
    EXPECT_EQ(DynamicLibrary::libraryFileName("tvpatch.dll"), "libtavlopatch.so");
    EXPECT_EQ(DynamicLibrary::libraryFileName("/opt/tavlo/TVPATCH.DLL"), "/opt/tavlo/libtavlopatch.so");
    EXPECT_EQ(DynamicLibrary::libraryFileName("Other.DLL"), "other.so");
    EXPECT_EQ(DynamicLibrary::libraryFileName("libz.so.1"), "libz.so.1");
    // Only a trailing @ followed by digits is dropped.
    EXPECT_EQ(DynamicLibrary::entryPointName("ApplyPatch32@12"), "ApplyPatch32");
    EXPECT_EQ(DynamicLibrary::entryPointName("PatchCallBack"), "PatchCallBack");
    EXPECT_EQ(DynamicLibrary::entryPointName("name@x1"), "name@x1");
    EXPECT_EQ(DynamicLibrary::entryPointName("name@"), "name@");
}

TEST(DynamicLibraryTest, LoadsALibraryAndFindsItsSymbols)
{
    DynamicLibrary library;
    // Before load, a lookup gives null.
    EXPECT_EQ(library.symbol("cos"), nullptr);
    ASSERT_TRUE(library.load("libm.so.6")) << library.error();
    EXPECT_TRUE(library.isLoaded());
    auto cosine = reinterpret_cast<double (*)(double)>(library.symbol("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(library.symbol("no_such_symbol_here"), nullptr);
    // A failed lookup leaves a message in error().
    EXPECT_FALSE(library.error().empty());
    library.unload();
    EXPECT_FALSE(library.isLoaded());
}

TEST(DynamicLibraryTest, AMissingLibraryIsAnError)
{
    DynamicLibrary library;
    EXPECT_FALSE(library.load("/nonexistent/libtavlopatch.so"));
    EXPECT_FALSE(library.isLoaded());
    EXPECT_FALSE(library.error().empty());
}

}  // namespace
}  // namespace tavlo
