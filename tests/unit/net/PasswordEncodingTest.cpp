#include "net/PasswordEncoding.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

TEST(PasswordEncodingTest, EncodesToEightCharactersOfTheAlphabet)
{
    struct Case {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"abc", "abcaaaaa"},
        {"", "aaaaaaaa"},
        {"tavlo", "0cAAaaaa"},
        {"Zq9./x", "AGIayjaa"},
        {"abcdefgh", "akgcacck"},
        // The ninth character takes part in the first position; later ones do not count.
        {"abcdefghb", "ckgcacck"},
        {"abcdefghbX", "ckgcacck"},
        // Bytes above 127 are taken as unsigned.
        {"\xe9t\xe9", "aDqaaaaa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodePassword(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace tavlo::test
