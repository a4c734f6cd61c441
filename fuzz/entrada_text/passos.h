#pragma once

#include <cstddef>
#include <cstdint>

// The boxes under the rule step by step beside plain boxes (passos.cpp).
void iniciarCaixes();
// data: the whole input, at least its six header bytes.
void jugarPassos(const uint8_t* data, size_t size);
