/*
 * Runs coroutines cooperatively from one process-wide list of entries. Start takes over a
 * coroutine's frame and runs it to its first wait; each await_transform records in the promise
 * what is awaited, and the two resume passes continue the entries whose wait is over. Resumed code
 * may itself start or stop routines, so entries are found again by id or index after it ran, and
 * dead ones stay in the list until no resume or kill is in progress.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx {

namespace {
struct Entry {
  uint64_t id;
  Component* owner;
  Routine::Handle h;
  uint64_t parent = 0;  // set for a routine awaited as a child
  int suspendedFrame = 0;
  bool running = false;
  bool stopRequested = false;
  bool dead = false;
};

struct Scheduler {
  std::vector<Entry> entries;
  uint64_t nextId = 1;
  int depth = 0;  // resume nesting; compaction waits until the outermost pass ends

  Entry* Find(uint64_t id) {
    for (auto& e : entries)
      if (e.id == id && !e.dead) return &e;
    return nullptr;
  }
  // Copies the id and handle out of `e` first: a scope guard run by destroy() may start a routine,
  // which can reallocate `entries` and leave `e` dangling. The raised depth keeps Compact from
  // shifting indices meanwhile.
  void Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    ++depth;
    uint64_t id = e.id;
    Routine::Handle h = e.h;
    e.h = {};
    if (h) h.destroy();  // runs scope guards of the stopped routine
    for (size_t i = 0; i < entries.size(); ++i)
      if (!entries[i].dead && entries[i].parent == id) RequestStop(entries[i]);
    --depth;
  }
  // A routine that is executing can't have its frame destroyed, since only a suspended coroutine
  // may be. It is flagged instead, and Resume kills it once it suspends.
  void RequestStop(Entry& e) {
    if (e.running)
      e.stopRequested = true;
    else
      Kill(e);
  }
  // Resumes one routine until it suspends again; finished or stopped ones are destroyed.
  void Resume(size_t index) {
    entries[index].running = true;
    Routine::Handle h = entries[index].h;
    ++depth;
    h.resume();  // may start routines and so move `entries`
    --depth;
    // Fetched again because the vector may have moved; the index still fits, as nothing is erased
    // while depth is above 0.
    Entry& e = entries[index];
    e.running = false;
    e.suspendedFrame = Time::frameCount();
    if (e.stopRequested || h.done()) Kill(e);
  }
  void Compact() {
    if (depth > 0) return;
    std::erase_if(entries, [](const Entry& e) { return e.dead; });
  }
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

bool Ready(const Entry& e) {
  const Routine::Wait& w = e.h.promise().wait;
  using K = Routine::Wait::Kind;
  if (w.kind == K::EndOfFrame) return false;
  // A routine that suspended in frame 10 is first considered in frame 11, even if its condition
  // already holds or its delay was zero.
  if (Time::frameCount() <= e.suspendedFrame) return false;
  switch (w.kind) {
    case K::Ready: return true;
    case K::GameTime: return Time::time() >= w.until;
    case K::RealTime: return Time::realtimeSinceStartup() >= w.until;
    case K::Frame: return Time::frameCount() >= w.frame;
    case K::Until: return w.condition();
    case K::While: return !w.condition();
    // A finished child is no longer found. Id 0, from a child that ended during Start, is never
    // found either, because ids begin at 1.
    case K::Child: return S().Find(w.child) == nullptr;
    case K::EndOfFrame: return false;
  }
  return true;
}
}  // namespace

RoutineHandle::operator bool() const { return id != 0 && S().Find(id) != nullptr; }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}
Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::Step() {
  if (!h_ || h_.done()) return false;
  // Resumes whatever the recorded wait is; Ready is not consulted.
  h_.resume();
  return !h_.done();
}

// The error ends only this routine: it goes on to its final suspend point, Resume sees done() and
// kills it, and a parent awaiting it continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Error(std::string("Routine stopped by an error: ") + ex.what());
  } catch (...) { Log::Error("Routine stopped by an unknown error"); }
}

using K = Routine::Wait::Kind;
coro::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // Resetting the whole Wait also drops the condition of an earlier wait, with everything it
  // captured.
  wait = Routine::Wait{};
  wait.kind = K::GameTime;
  wait.until = Time::time() + static_cast<double>(w.seconds);
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Routine::Wait{};
  wait.kind = K::RealTime;
  wait.until = Time::realtimeSinceStartup() + static_cast<double>(w.seconds);
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Routine::Wait{};
  wait.kind = K::Frame;
  wait.frame = Time::frameCount() + 1;
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = Routine::Wait{};
  wait.kind = K::EndOfFrame;
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = {K::Until, 0, 0, std::move(w.condition)};
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = {K::While, 0, 0, std::move(w.condition)};
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(Routine child) {
  // The child runs to its first wait inside the parent's own resume. Its parent id is what lets
  // Kill stop it along with the parent.
  RoutineHandle h = Routines::Start(owner, std::move(child));
  if (Entry* e = S().Find(h.id)) e->parent = id;
  wait = {K::Child, 0, 0, {}, h.id};
  return {};
}
coro::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  // No parent is set here, so stopping the waiting routine leaves the other one running.
  wait = {K::Child, 0, 0, {}, other.id};
  return {};
}

namespace Routines {

RoutineHandle Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  Scheduler& s = S();
  uint64_t id = s.nextId++;
  // Set before the first resume, because awaiting a child reads both.
  h.promise().owner = owner;
  h.promise().id = id;
  s.entries.push_back(Entry{id, owner, h});
  s.Resume(s.entries.size() - 1);  // runs at once up to its first wait
  s.Compact();
  return S().Find(id) ? RoutineHandle{id} : RoutineHandle{};
}

void Stop(RoutineHandle handle) {
  if (Entry* e = S().Find(handle.id)) S().RequestStop(*e);
  S().Compact();
}

void StopAll(Component* owner) {
  Scheduler& s = S();
  // The size is read anew each round, so a routine that a scope guard starts for the same owner is
  // stopped too.
  for (size_t i = 0; i < s.entries.size(); ++i)
    if (!s.entries[i].dead && s.entries[i].owner == owner) s.RequestStop(s.entries[i]);
  s.Compact();
}

bool IsRunning(RoutineHandle handle) { return S().Find(handle.id) != nullptr; }

int Count() {
  int n = 0;
  for (auto& e : S().entries) n += e.dead ? 0 : 1;
  return n;
}

int FrameBound() {
  int n = 0;
  for (auto& e : S().entries)
    if (!e.dead && (e.h.promise().wait.kind == K::Frame || e.h.promise().wait.kind == K::EndOfFrame)) ++n;
  return n;
}

void ResumeAfterUpdate() {
  Scheduler& s = S();
  size_t n = s.entries.size();  // routines started during this pass wait for the next one
  for (size_t i = 0; i < n; ++i)
    if (!s.entries[i].dead && Ready(s.entries[i])) s.Resume(i);
  s.Compact();
}

void ResumeEndOfFrame() {
  Scheduler& s = S();
  // Each entry is visited once, so a routine that waits for the end of the frame again is not
  // resumed twice in one pass.
  size_t n = s.entries.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = s.entries[i];
    if (!e.dead && e.h.promise().wait.kind == K::EndOfFrame) s.Resume(i);
  }
  s.Compact();
}

}  // namespace Routines
}  // namespace gx
