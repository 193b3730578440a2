#pragma once

// The standard colours, numbered as the classic desktop palette numbers them.
class Color {
public:
    enum Value {
        white = 0,
        darkBlue = 9,
        paleGray = 15
    };

    constexpr Color(Value value)
        : m_value(value)
    {
    }
    constexpr Value value() const { return m_value; }

private:
    Value m_value;
};
