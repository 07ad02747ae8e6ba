#pragma once

namespace fluids {

// Puts the upper halves of the AVX registers back into their clean state when the processor
// has them. The library is built for baseline x86-64, whose SSE instructions run many times
// slower while a caller has left those halves dirty, and callers do: Qt 6.4's string hash
// (every QHash with QString keys, the database connections among them) returns from its
// 256-bit AES code without clearing them. Every routine calls this first, so that the
// library runs at full speed whatever ran before it.
void clearUpperVectorState();

} // namespace fluids
