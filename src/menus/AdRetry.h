#pragma once
#include <optional>

/// How long to wait before trying a failed advert load again: at most three retries, 5, 10 and
/// 20 seconds of real time after the failures that call for them. A load asked for by the player
/// (a new request) starts the count again.
class AdRetry {
  public:
    static constexpr int maxRetries = 3;

    /// The wait before the next retry, or nothing once all retries are spent.
    std::optional<double> next() {
        if (spent_ == maxRetries) return std::nullopt;
        return 5.0 * (1 << spent_++);
    }
    void restart() { spent_ = 0; }
    int spent() const { return spent_; }

  private:
    int spent_ = 0;
};
