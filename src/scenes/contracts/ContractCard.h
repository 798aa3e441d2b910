#pragma once

#include <string>

#include "scenes/kit/Node.h"

// What the contract cards share with the screens that show contracts.
namespace rv {

class Contracts;

/// The colour of a contract's money.
inline constexpr Color kContractMoney = Color::Rgb(0x77BE97);

/// Runs an operation that selects the contract, and brings the details panel up to date.
void ActOnContract(Contracts& contract, void (Contracts::*operation)());

/// A client's picture on a dark square.
Node ClientPortrait(std::string name, double side);

/// A hidden red strip that pops up over its parent and lets presses through. Its label is named
/// `textName`.
Node WarningNote(std::string name, std::string textName, std::string text);

}  // namespace rv
