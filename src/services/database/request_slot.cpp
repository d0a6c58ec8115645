/*
 * Keeps the jobs of one operation in a list and starts, queues or drops their queries by the
 * slot's policy.
 */
#include "services/database/request_slot.hpp"

#include "services/database/database_reply.hpp"

namespace lumora {

void RequestSlot::start(DatabaseRequest request, DatabaseQuery::Callback callback) {
    if (policy_ == Policy::Replace) {
        abandon();
    }
    // A list keeps this iterator valid while other jobs come and go, and the query's callback
    // relies on it to erase its own job.
    const auto job = jobs_.emplace(jobs_.end(), std::move(request), std::move(callback));
    // A queued job that is not alone waits until the answer to the one before it sends it.
    if (policy_ != Policy::Queue || jobs_.size() == 1) {
        send(job);
    }
}

std::vector<DatabaseQuery::Callback> RequestSlot::takeCallers() {
    std::vector<DatabaseQuery::Callback> callers;
    for (Job& job : jobs_) {
        // Moved out first, as abandon destroys the jobs.
        callers.push_back(std::move(job.callback));
    }
    abandon();
    return callers;
}

void RequestSlot::send(Jobs::iterator job) {
    job->query.emplace(link_, std::move(job->request),
                       [this, job](const DatabaseResult<DatabaseReply>& result) {
                           // The slot is put in order first, for the caller may use it again, or throw.
                           const DatabaseQuery::Callback callback = std::move(job->callback);
                           jobs_.erase(job);
                           if (policy_ == Policy::Queue && !jobs_.empty()) {
                               send(jobs_.begin());
                           }
                           callback(result);
                       });
}

} // namespace lumora
