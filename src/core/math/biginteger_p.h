// GMP view of a BigInteger, for engine sources only (includes gmp.h).
#pragma once

#include "core/math/biginteger.h"

#include <gmp.h>

#include <new>

struct BigIntegerAccess
{
    static_assert(sizeof(__mpz_struct) <= sizeof(BigInteger::m_value), "storage too small for mpz_t");
    static_assert(alignof(__mpz_struct) <= alignof(decltype(BigInteger::m_value)), "storage misaligned for mpz_t");

    static mpz_ptr get(BigInteger &value) { return std::launder(reinterpret_cast<mpz_ptr>(value.m_value.bytes)); }
    static mpz_srcptr get(const BigInteger &value)
    {
        return std::launder(reinterpret_cast<mpz_srcptr>(value.m_value.bytes));
    }
    // Starts the lifetime of the mpz in the opaque storage.
    static mpz_ptr construct(BigInteger &value)
    {
        return ::new (static_cast<void *>(value.m_value.bytes)) __mpz_struct;
    }
};
