#pragma once

namespace smokestack {

class SessionPattern;

// When a player of a session pattern plays and when it is away, on the real (wall) clock: the
// n-th session (from 0) begins at n × every and lasts the play time; the rest of the period is
// away. A frame can run past a session's end, so the gap is what is left of the period then.
class SessionScheduler {
public:
    SessionScheduler(double playSeconds, double everySeconds);
    explicit SessionScheduler(const SessionPattern& pattern);

    bool continuous() const { return playSeconds_ <= 0 || everySeconds_ <= playSeconds_; }
    int session() const { return session_; }  // the one being played, from 0
    double sessionStart() const { return session_ * everySeconds_; }
    double sessionEnd() const { return sessionStart() + playSeconds_; }

    // Whether the session being played is over at this wall time.
    bool ShouldLeave(double wallSeconds) const;
    // Leaves at this wall time: the seconds away until the next session begins (0 when the
    // player plays on), and that session becomes the one being played.
    double Leave(double wallSeconds);

private:
    double playSeconds_;
    double everySeconds_;
    int session_ = 0;
};

}  // namespace smokestack
