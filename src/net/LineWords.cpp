/*
 * Splits server lines into words and reads small fields from them. LineWords keeps only the offset
 * where the unread rest begins, so calls to next() and rest() can be mixed in any order.
 */
#include "net/LineWords.h"

#include <climits>

namespace tavlo {

std::string_view LineWords::next()
{
    if (!hasRest())
        return {};
    const std::size_t start = text_.find_first_not_of(' ', restStart_);
    if (start == std::string_view::npos) {
        // Only spaces were left, so from here on there is neither a word nor a rest.
        restStart_ = std::string_view::npos;
        return {};
    }
    std::size_t end = text_.find(' ', start);
    if (end == std::string_view::npos) {
        restStart_ = std::string_view::npos;
        end = text_.size();
    } else {
        // The rest starts after exactly one space. For "a  b", taking a leaves the rest " b", and
        // next() then skips the extra space.
        restStart_ = end + 1;
    }
    return text_.substr(start, end - start);
}

std::string_view lineContent(std::string_view line) { return line.substr(0, line.find('\r')); }

std::string_view withoutColon(std::string_view text)
{
    if (!text.empty() && text.front() == ':')
        text.remove_prefix(1);
    return text;
}

int leadingNumber(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return 0;
    bool negative = false;
    // A sign without digits, as in "-x", gives 0.
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The check runs after each digit, so the value stays below 10 * INT_MAX + 9 and cannot
        // overflow the long long; "-99999999999" gives INT_MIN.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace tavlo
