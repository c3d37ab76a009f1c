#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace testing_support {

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 for the
// same colour, 21 for black on white.
inline double contrast(QColor a, QColor b) {
    const auto luminance = [](QColor colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testing_support
