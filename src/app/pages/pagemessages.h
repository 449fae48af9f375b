// A game page's messages by name. Each page keeps its StrList in its designed order, which the page's
// translation table addresses by position; the name finds a message in whichever order its list has.
#pragma once

#include "core/i18n/stringlistholder.h"
#include "core/math/calculator.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

enum class PageMessage {
    Confirmation,
    Error,
    DeleteCalculated,
    AreYouSure,
    DivisorIsZero,
    DivOverloaded,
    CannotDivideByZero,
    FractionSeparator,
    MaximumIs100,
    NumberNotValid,
};

struct PageMessageText
{
    PageMessage name;
    const char *text; // as designed (Portuguese)
};
using PageMessages = std::span<const PageMessageText>;

// The calculator's messages close every page's list, in this order.
inline constexpr PageMessageText kCalculatorMessages[] = {
    {PageMessage::DivisorIsZero, "O valor de Y não pode ser 0."},
    {PageMessage::DivOverloaded, "Operador \"Div\" sobrecarregado, o resultado %s está incorreto"},
    {PageMessage::CannotDivideByZero, "Não pode dividir por 0."},
    {PageMessage::FractionSeparator, "O separador nas fracções tem de ser '',''."},
    {PageMessage::MaximumIs100, "O valor máximo para este programa é 100."},
    {PageMessage::NumberNotValid, "O número não é válido."},
};

// A page's own messages followed by the calculator's.
template<std::size_t N>
constexpr std::array<PageMessageText, N + std::size(kCalculatorMessages)>
withCalculatorMessages(const PageMessageText (&own)[N])
{
    std::array<PageMessageText, N + std::size(kCalculatorMessages)> list{};
    std::size_t i = 0;
    for (const PageMessageText &message : own)
        list[i++] = message;
    for (const PageMessageText &message : kCalculatorMessages)
        list[i++] = message;
    return list;
}

// StrList of the Eurodreams, Totoloto and Totobola pages as designed; the page's translation table gives
// them in every language.
inline constexpr auto kGamePageMessages = withCalculatorMessages({
    {PageMessage::Confirmation, "Confirmação"},
    {PageMessage::Error, "Erro"},
    {PageMessage::DeleteCalculated, "Vai eliminar os valores calculados."},
    {PageMessage::AreYouSure, "Tem a certeza?"},
});

// Where `name` stands in `list`; -1 when the list has no such message.
constexpr int messagePosition(PageMessages list, PageMessage name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name)
            return int(i);
    }
    return -1;
}

// The message that shows a calculator's warning.
constexpr PageMessage messageFor(CalculatorError error)
{
    switch (error) {
    case CalculatorError::DivisorIsZero: return PageMessage::DivisorIsZero;
    case CalculatorError::CannotDivideByZero: return PageMessage::CannotDivideByZero;
    case CalculatorError::FractionSeparator: return PageMessage::FractionSeparator;
    case CalculatorError::MaximumIs100: return PageMessage::MaximumIs100;
    case CalculatorError::NumberNotValid: return PageMessage::NumberNotValid;
    }
    return PageMessage::Error;
}

// The message in the active language, from the list `names` describes.
inline QString messageText(const StringListHolder &strList, PageMessages names, PageMessage name)
{
    return strList.item(messagePosition(names, name));
}
