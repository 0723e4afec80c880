// A reduced fraction of two 64-bit integers whose every operation is exact
// or fails: a result that does not fit throws SmallRationalOverflow, and the
// settlement then does the whole case again over GMP's big rationals. It
// spares the usual case the big numbers' allocations.
#pragma once

#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace qismora::settlement {

struct SmallRationalOverflow : std::overflow_error {
    SmallRationalOverflow() : std::overflow_error("rational beyond 64 bits") {}
};

class SmallRational {
public:
    SmallRational() = default;
    SmallRational(std::int64_t n) : n_(n) {}  // NOLINT: an integer is a fraction
    SmallRational(std::int64_t n, std::int64_t d) { Set(n, d); }

    std::int64_t Num() const { return n_; }
    std::int64_t Den() const { return d_; }

    friend SmallRational operator+(const SmallRational& a, const SmallRational& b)
    {
        return Make(static_cast<__int128>(a.n_) * b.d_ + static_cast<__int128>(b.n_) * a.d_,
                    static_cast<__int128>(a.d_) * b.d_);
    }
    friend SmallRational operator-(const SmallRational& a, const SmallRational& b)
    {
        return Make(static_cast<__int128>(a.n_) * b.d_ - static_cast<__int128>(b.n_) * a.d_,
                    static_cast<__int128>(a.d_) * b.d_);
    }
    friend SmallRational operator*(const SmallRational& a, const SmallRational& b)
    {
        return Make(static_cast<__int128>(a.n_) * b.n_, static_cast<__int128>(a.d_) * b.d_);
    }
    friend SmallRational operator/(const SmallRational& a, const SmallRational& b)
    {
        if (b.n_ == 0) throw std::domain_error("division by zero");
        return Make(static_cast<__int128>(a.n_) * b.d_, static_cast<__int128>(a.d_) * b.n_);
    }
    SmallRational& operator+=(const SmallRational& b) { return *this = *this + b; }
    friend bool operator==(const SmallRational& a, const SmallRational& b) { return a.n_ == b.n_ && a.d_ == b.d_; }
    friend bool operator<(const SmallRational& a, const SmallRational& b)
    {
        return static_cast<__int128>(a.n_) * b.d_ < static_cast<__int128>(b.n_) * a.d_;
    }
    friend bool operator>(const SmallRational& a, const SmallRational& b) { return b < a; }

private:
    static __int128 Gcd(__int128 a, __int128 b)
    {
        if (a < 0) a = -a;
        if (b < 0) b = -b;
        // Within 64 bits the binary method, without 128-bit divisions.
        if (a <= static_cast<__int128>(UINT64_MAX) && b <= static_cast<__int128>(UINT64_MAX))
            return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        return a;
    }
    static SmallRational Make(__int128 n, __int128 d)
    {
        if (d < 0) n = -n, d = -d;
        const __int128 g = Gcd(n, d);
        if (g > 1) n /= g, d /= g;
        constexpr __int128 kMax = INT64_MAX;
        if (n > kMax || n < -kMax || d > kMax) throw SmallRationalOverflow();
        SmallRational r;
        r.n_ = static_cast<std::int64_t>(n);
        r.d_ = static_cast<std::int64_t>(d);
        return r;
    }
    void Set(std::int64_t n, std::int64_t d) { *this = Make(n, d); }

    std::int64_t n_ = 0;
    std::int64_t d_ = 1;
};

}  // namespace qismora::settlement
