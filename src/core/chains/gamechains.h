// The step chains of the five built-in games, one entry per prize tier in prize order.
#pragma once

#include "core/chains/stepchain.h"

#include <span>

std::span<const PrizeStepChain> totobolaChains();
std::span<const PrizeStepChain> totolotoChains();
std::span<const PrizeStepChain> euromillionsChains();
std::span<const PrizeStepChain> m1lhaoChains();
std::span<const PrizeStepChain> eurodreamsChains();
