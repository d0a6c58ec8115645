#pragma once

#include "services/database/database_query.hpp"

#include <list>
#include <optional>

namespace lumora {

/// Owns the queries of one operation, and decides what a new one does to those before it.
class RequestSlot {
public:
    enum class Policy {
        /// The running query is dropped unanswered: for reads, where only the latest matters.
        Replace,
        /// One at a time, in order: for writes, none of which may be lost or overtaken.
        Queue,
        SideBySide,
    };

    RequestSlot(DatabaseLink& link, Policy policy) : link_(link), policy_(policy) {}

    void start(DatabaseRequest request, DatabaseQuery::Callback callback);
    /// Drops everything unanswered.
    void abandon() { jobs_.clear(); }
    /// Drops everything, and hands over the callbacks that still wait for an answer.
    [[nodiscard]] std::vector<DatabaseQuery::Callback> takeCallers();

private:
    struct Job {
        DatabaseRequest request;
        DatabaseQuery::Callback callback;
        std::optional<DatabaseQuery> query;
    };
    using Jobs = std::list<Job>;

    void send(Jobs::iterator job);

    DatabaseLink& link_;
    Policy policy_;
    Jobs jobs_;
};

} // namespace lumora
