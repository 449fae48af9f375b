// The six interface languages, numbered as the settings file and every six-language table number them.
#pragma once

#include <array>
#include <optional>

enum class LanguageCode : int { Portuguese = 1, German, English, Spanish, French, Italian };

inline constexpr int kLanguageCount = 6;

inline constexpr std::array<LanguageCode, kLanguageCount> kAllLanguages{
    LanguageCode::Portuguese, LanguageCode::German, LanguageCode::English,
    LanguageCode::Spanish,    LanguageCode::French, LanguageCode::Italian};

// The number stored in sets.dat and compared by the language actions.
constexpr int languageNumber(LanguageCode code)
{
    return static_cast<int>(code);
}

// Column of a language in a six-language table, from 0.
constexpr int languageIndex(LanguageCode code)
{
    return static_cast<int>(code) - 1;
}

constexpr std::optional<LanguageCode> languageFromNumber(int number)
{
    if (number < 1 || number > kLanguageCount)
        return std::nullopt;
    return static_cast<LanguageCode>(number);
}
