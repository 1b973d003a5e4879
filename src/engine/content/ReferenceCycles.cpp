/*
 * Finds assets that refer to each other in a circle, reports the circles and then takes them
 * apart. The recorded references become a graph, groups() splits it into sets whose assets can all
 * reach each other, and cyclesOf() lists the single cycles inside one set, up to fixed limits.
 * Once a set is reported, its assets are read again without their references to members of the
 * set. The graph points at names and references kept in the context, so the asset entries and the
 * list of references must stay in place until the last set is handled.
 */
#include "engine/content/ReferenceCycles.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Content.h"

namespace smokestack::content {

namespace {

// The search runs until it has found one more than this, which proves that the list is cut short.
constexpr int kMaxCyclesPerGroup = 10;
// The number of paths can grow exponentially with the size of a group, and many close no cycle, so
// limiting the cycles alone would not bound the time.
constexpr long kMaxStepsPerGroup = 100000;  // of the search for the cycles of one group
constexpr std::size_t kMaxNamesListed = 20;

using Reference = ContentContext::Reference;

// The references as a graph over asset numbers; at most one edge per pair (the first written).
struct Graph {
    std::vector<const std::string*> names;
    std::vector<std::vector<std::pair<int, const Reference*>>> edges;

    // Assets are told apart by the address of their name, not its text, so each asset must be
    // referred to through the one key it has in the asset map.
    explicit Graph(const std::vector<Reference>& references) {
        std::unordered_map<const std::string*, int> number;
        auto node = [&](const std::string* name) {
            auto [it, added] = number.emplace(name, static_cast<int>(names.size()));
            if (added) {
                names.push_back(name);
                edges.emplace_back();
            }
            return it->second;
        };
        for (const Reference& r : references) {
            // Both numbers are fetched before `out` is bound: node() may grow `edges`, which would
            // leave that reference dangling.
            const int from = node(r.from), to = node(r.to);
            auto& out = edges[from];
            if (std::none_of(out.begin(), out.end(), [to](const auto& e) { return e.first == to; }))
                out.emplace_back(to, &r);
        }
    }
    int size() const { return static_cast<int>(names.size()); }
};

// Strongly connected groups (Tarjan's algorithm with an explicit stack): the assets each of
// which can reach every other one. Returns the group number of every asset.
std::vector<int> groups(const Graph& g, int& groupCount) {
    // `index` is the order of first visit (-1: not visited), `low` the earliest visit found
    // reachable so far, and `group` stays -1 while an asset is still on `stack`.
    const int n = g.size();
    std::vector<int> index(n, -1), low(n, 0), group(n, -1);
    std::vector<int> stack;
    std::vector<std::pair<int, std::size_t>> calls;  // asset, next edge to follow
    int counter = 0;
    groupCount = 0;
    for (int start = 0; start < n; ++start) {
        if (index[start] >= 0) continue;
        calls.emplace_back(start, 0);
        index[start] = low[start] = counter++;
        stack.push_back(start);
        while (!calls.empty()) {
            auto& [v, next] = calls.back();
            if (next < g.edges[v].size()) {
                // The edge is advanced before the push below, which may move the entries of
                // `calls` and invalidate `v` and `next`; neither is used after it.
                const int w = g.edges[v][next++].first;
                if (index[w] < 0) {
                    index[w] = low[w] = counter++;
                    stack.push_back(w);
                    calls.emplace_back(w, 0);
                } else if (group[w] < 0) {
                    // Here w is still on the stack, so it can reach v. An asset already given a
                    // group cannot, and must not lower v.
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            // Copied because `v` refers into the entry about to be removed.
            const int done = v;
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().first] = std::min(low[calls.back().first], low[done]);
            // Nothing reached from `done` leads to an earlier open asset, so it and all above it
            // on the stack form one group. With A -> B, B -> A and B -> C, started at A, C closes
            // first as group 0; B has low 0 but index 1 and waits, then A takes both into group 1.
            if (low[done] == index[done]) {
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    group[w] = groupCount;
                } while (w != done);
                ++groupCount;
            }
        }
    }
    return group;
}

// The simple cycles of one group, each as its edges in order, at most kMaxCyclesPerGroup of
// them; `complete` tells whether every cycle was found. A cycle is found from its first member
// in group order, through later members only, so each is found once.
std::vector<std::vector<const Reference*>> cyclesOf(const Graph& g, const std::vector<int>& group,
                                                    const std::vector<int>& members,
                                                    bool& complete) {
    std::vector<std::vector<const Reference*>> cycles;
    std::unordered_map<int, int> order;
    for (std::size_t i = 0; i < members.size(); ++i)
        order[members[i]] = static_cast<int>(i);
    std::vector<bool> onPath(members.size(), false);
    long steps = 0;
    complete = true;
    for (int start : members) {
        const int first = order[start];
        std::vector<std::pair<int, std::size_t>> path{{start, 0}};
        // The edges between the assets on `path`, so one fewer than `path` has entries.
        std::vector<const Reference*> via;
        onPath[first] = true;
        while (!path.empty()) {
            if (++steps > kMaxStepsPerGroup ||
                static_cast<int>(cycles.size()) > kMaxCyclesPerGroup) {
                complete = false;
                break;
            }
            auto& [v, next] = path.back();
            if (next >= g.edges[v].size()) {
                onPath[order[v]] = false;
                path.pop_back();
                // The start was entered through no edge, so there is nothing to remove when it
                // leaves the path.
                if (!via.empty()) via.pop_back();
                continue;
            }
            const auto& [w, reference] = g.edges[v][next++];
            // Cycles through an earlier member were searched for when that member was the start.
            // With A and B referring to each other, and B and C likewise, start A finds A -> B ->
            // A; start B skips A and finds B -> C -> B. The group is compared first because
            // order[w] would insert an asset from outside it.
            if (group[w] != group[start] || order[w] < first) continue;
            // A self reference gets here with `via` empty and gives a cycle of one edge.
            if (w == start) {
                cycles.push_back(via);
                cycles.back().push_back(reference);
            } else if (!onPath[order[w]]) {
                onPath[order[w]] = true;
                via.push_back(reference);
                path.emplace_back(w, 0);
            }
        }
        if (!complete) break;  // (a finished search has taken every asset off its path)
    }
    // The search stops on the step after the eleventh cycle, so at most one is dropped here.
    if (static_cast<int>(cycles.size()) > kMaxCyclesPerGroup) {
        cycles.resize(kMaxCyclesPerGroup);
        complete = false;
    }
    return cycles;
}

void reportCycle(ContentContext& context, const std::vector<const Reference*>& cycle) {
    std::string chain = *cycle.front()->from;
    std::string where;
    for (const Reference* r : cycle) {
        chain += " -> " + *r->to;
        where += (where.empty() ? "" : ", ") + r->path + " refers to " + *r->to;
    }
    // The lookup is not checked: the name has to be a key of assets().
    const AssetRecord& record = context.assets().find(*cycle.front()->from)->second;
    context.setFile(record.file);
    context.error(cycle.front()->path, "reference cycle " + chain + " (" + where +
                                           "): reading a value on it would never end");
}

}  // namespace

void reportReferenceCycles(ContentContext& context) {
    const Graph g(context.references());
    int groupCount = 0;
    const std::vector<int> group = groups(g, groupCount);
    std::vector<std::vector<int>> members(groupCount);
    for (int v = 0; v < g.size(); ++v)
        members[group[v]].push_back(v);
    // Groups in the order of their first asset's name, members likewise.
    auto byName = [&](int a, int b) { return *g.names[a] < *g.names[b]; };
    // cyclesOf() takes its starts in this order, so a reported chain begins with whichever of its
    // assets comes first by name, and the fault goes to that asset's file.
    for (auto& m : members)
        std::sort(m.begin(), m.end(), byName);
    std::sort(members.begin(), members.end(),
              [&](const auto& a, const auto& b) { return byName(a.front(), b.front()); });

    for (const auto& m : members) {
        const int v = m.front();
        // A group of one holds a cycle only if its asset refers to itself; a larger group always
        // holds one.
        const bool selfReference = std::any_of(g.edges[v].begin(), g.edges[v].end(),
                                               [v](const auto& e) { return e.first == v; });
        if (m.size() == 1 && !selfReference) continue;
        bool complete = true;
        for (const auto& cycle : cyclesOf(g, group, m, complete))
            reportCycle(context, cycle);
        if (!complete) {
            std::string names;
            for (std::size_t i = 0; i < m.size() && i < kMaxNamesListed; ++i)
                names += (names.empty() ? "" : ", ") + *g.names[m[i]];
            if (m.size() > kMaxNamesListed)
                names += " and " + std::to_string(m.size() - kMaxNamesListed) + " more assets";
            const AssetRecord& record = context.assets().find(*g.names[v])->second;
            context.setFile(record.file);
            context.error(*g.names[v], "further reference cycles among " + names);
        }
        // The whole group is listed, not just the cycles reported, so cycles left out by the
        // limits are broken too. References to assets outside the group are not listed and stay.
        std::vector<std::string> names;
        for (int member : m)
            names.push_back(*g.names[member]);
        for (const std::string& name : names)
            context.readAgainWithout(context.assets().find(name)->second, names);
    }
    context.setFile("");
}

}  // namespace smokestack::content
