#pragma once
// A record field that carries its own type with its value (empty, 16/32-bit integer, single,
// double, text or Boolean). Read as a number or flag, an empty value counts as 0 / False.
#include <QString>
#include <cstdint>

struct Tagged {
    enum Type : int16_t { Empty = 0, Int16 = 2, Int32 = 3, Single = 4, Double = 5, Text = 8, Bool = 11 };

    int16_t type = Empty;
    double number = 0;
    QString text;

    static Tagged int16(int v) { return {Int16, static_cast<double>(static_cast<int16_t>(v)), {}}; }
    static Tagged int32(long v) { return {Int32, static_cast<double>(static_cast<int32_t>(v)), {}}; }
    static Tagged single(float v) { return {Single, v, {}}; }
    static Tagged boolean(bool v) { return {Bool, v ? -1.0 : 0.0, {}}; }
    static Tagged string(const QString& s) { return {Text, 0, s}; }

    bool isEmpty() const { return type == Empty; }
    // Numbers and Booleans read as numbers (True = -1); a text reads by its leading number.
    double toDouble() const;
    int toInt() const;
    bool toBool() const { return toDouble() != 0; }

    bool operator==(const Tagged&) const = default;
};
