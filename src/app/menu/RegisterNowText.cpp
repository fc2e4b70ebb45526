/*
 * Loads the register-now caption and message from the string table by two fixed string ids.
 */
#include "app/menu/RegisterNowText.h"

#include "platform/StringTable.h"

namespace tavlo::RegisterNowText {
namespace {

constexpr int kCaptionId = 2020;
constexpr int kMessageId = 2021;

}  // namespace

std::string caption() { return stringOrStandIn(kCaptionId); }

std::string message() { return stringOrStandIn(kMessageId); }

}  // namespace tavlo::RegisterNowText
