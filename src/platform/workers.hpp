#pragma once

#include "platform/lifetime.hpp"
#include "platform/scheduler.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace lumora {

/// Does slow work, such as decoding a picture, off the main thread.
class Workers {
public:
    virtual ~Workers() = default;

    /// `job()` may outlive its owner, so it captures by value. `answer(result)` runs later, on the main
    /// thread, if the owner still lives; an exception from the job is thrown there in its place.
    template <typename Job, typename Answer>
    void run(const Lifetime& owner, Job job, Answer answer) {
        struct Outcome {
            std::optional<std::invoke_result_t<Job&>> result;
            std::exception_ptr fault;
        };
        const auto outcome = std::make_shared<Outcome>();
        auto work = [outcome, job = std::move(job)]() mutable {
            try {
                outcome->result.emplace(job());
            } catch (...) {
                outcome->fault = std::current_exception();
            }
        };
        auto finish = [outcome, answer = std::move(answer)]() mutable {
            if (outcome->fault) {
                std::rethrow_exception(outcome->fault);
            }
            answer(std::move(*outcome->result));
        };
        submit(owner, std::move(work), std::move(finish));
    }

private:
    virtual void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> finish) = 0;
};

/// Does each job on the main thread at the next turn, so that a run on virtual time always goes alike.
class InlineWorkers final : public Workers {
public:
    explicit InlineWorkers(Scheduler& scheduler) : scheduler_(scheduler) {}

private:
    void submit(const Lifetime& owner, std::function<void()> work, std::function<void()> finish) override {
        scheduler_.post(owner, [work = std::move(work), finish = std::move(finish)] {
            work();
            finish();
        });
    }

    Scheduler& scheduler_;
};

} // namespace lumora
