#include "store/ItemTrees.h"

#include <functional>
#include <vector>

namespace brixtel {

void ItemTrees::reset() {
  TYPE_TREE_ARRAY.clear();
  FAM_TREE_ARRAY.clear();
  HEIGHT1 = false;
  HEIGHT2 = false;
  DEPTH = 0;
  walks_.clear();
  walks_whole_writes_ = -1;
}

size_t ItemTrees::type_tree_of(const int32_t& WRD_LIST_PTR) const {
  const int32_t* const first = TYPE_TREE_ARRAY.roots.data();
  const std::less<const int32_t*> before;
  if (before(&WRD_LIST_PTR, first) || !before(&WRD_LIST_PTR, first + TYPE_TREE_ARRAY.roots.size())) return kNoTree;
  return static_cast<size_t>(&WRD_LIST_PTR - first);
}

void ItemTrees::forget_walks_below(int32_t P) {
  // Not a walk of the procedures: the records are looked at without a count.
  std::vector<int32_t> pending{P};
  while (!pending.empty()) {
    const int32_t n = pending.back();
    pending.pop_back();
    if (n == -1) continue;
    walks_.forget_walk(n);
    const ItemRecord& record = store_.held_record(n);
    pending.push_back(record.LEFTPTR);
    pending.push_back(record.RIGHTPTR);
  }
}

namespace {

// The tree fields of one record, copied out of the store.
struct Links {
  int8_t BAL;
  int32_t LEFTPTR;
  int32_t RIGHTPTR;
};

// A side of a node: its link on that side, the link on the other side, and
// the balance of a node whose subtree on that side is the taller.
struct Side {
  int32_t Links::*near;
  int32_t Links::*far;
  int8_t taller;
};
constexpr Side kLeft{&Links::LEFTPTR, &Links::RIGHTPTR, -1};
constexpr Side kRight{&Links::RIGHTPTR, &Links::LEFTPTR, 1};

Links links_of(const ItemRecord& node) { return Links{node.BAL, node.LEFTPTR, node.RIGHTPTR}; }

// "Write the record as read, with its tree fields changed": the other fields
// of the stored record are untouched between the read and this write.
void write_links(NodeStore& store, int32_t P, const Links& links) {
  ItemRecord& stored = store.CHANGE_NODE(P);
  stored.BAL = links.BAL;
  stored.LEFTPTR = links.LEFTPTR;
  stored.RIGHTPTR = links.RIGHTPTR;
}

// The last step of a rotation: read the new subtree root again, set its
// balance to 0 and write it back.
void settle_root(NodeStore& store, int32_t P, const char* tag) {
  store.VIEW_NODE(P, tag);
  store.CHANGE_NODE(P).BAL = 0;
}

// Rebalancing after the subtree on `side` grew taller. The two sides are
// mirror images: `near` is the link on the side that grew. True when it
// rotated the subtree, whose root P is then.
bool rebalance(NodeStore& store, int32_t& P, Links& NODE, bool& H, const char* tag, const Side& side) {
  if (NODE.BAL == -side.taller) {
    NODE.BAL = 0;
    H = false;
    write_links(store, P, NODE);
    return false;
  }
  if (NODE.BAL == 0) {
    NODE.BAL = side.taller;
    write_links(store, P, NODE);
    return false;
  }
  const int32_t P1 = NODE.*side.near;
  Links LP1 = links_of(store.VIEW_NODE(P1, tag));
  if (LP1.BAL == side.taller) {  // single rotation
    NODE.*side.near = LP1.*side.far;
    LP1.*side.far = P;
    NODE.BAL = 0;
    write_links(store, P, NODE);
    P = P1;
    write_links(store, P1, LP1);
  } else {  // double rotation
    const int32_t P2 = LP1.*side.far;
    Links LP2 = links_of(store.VIEW_NODE(P2, tag));
    LP1.*side.far = LP2.*side.near;
    LP2.*side.near = P1;
    NODE.*side.near = LP2.*side.far;
    LP2.*side.far = P;
    NODE.BAL = static_cast<int8_t>(LP2.BAL == side.taller ? -side.taller : 0);
    LP1.BAL = static_cast<int8_t>(LP2.BAL == -side.taller ? side.taller : 0);
    write_links(store, P, NODE);
    write_links(store, P1, LP1);
    P = P2;
    write_links(store, P2, LP2);
  }
  settle_root(store, P, tag);
  H = false;
  return true;
}

}  // namespace

// The AVL insertion on node numbers. Every record visit is a counted store
// call in the order of the read-modify-write procedure; records are read
// through views and written by changing their tree fields in place, which
// leaves the store exactly as whole-record copies would.
template <typename CreateItem, typename OnRepeat>
void ItemTrees::insert(int32_t& P, std::string_view text, uint64_t head, bool& H, const char* tag,
                       CreateItem create_item, OnRepeat on_repeat) {
  ++DEPTH;
  if (P == -1) {
    ++store_.SIZEOFTREE;
    P = store_.SIZEOFTREE;
    create_item(P);
    H = true;
    return;
  }
  Links NODE;
  int order;
  {
    const ItemRecord& read = store_.VIEW_NODE(P, tag);
    NODE = links_of(read);
    order = read.compare_WRD(text, head);
  }
  if (order != 0) {
    const Side& side = order > 0 ? kLeft : kRight;
    insert(NODE.*side.near, text, head, H, tag, create_item, on_repeat);
    write_links(store_, P, NODE);
    if (H && rebalance(store_, P, NODE, H, tag, side)) turned_ = P;
  } else {
    on_repeat(P);
    H = false;
  }
}

ItemTrees::Counted ItemTrees::ADD_TO_WRD_LIST(int32_t& WRD_LIST_PTR, std::string_view WRD, bool& H,
                                              int32_t WHICH_BASE, int32_t count_slot) {
  // The walks hold while no record was written whole since they were taken.
  if (store_.whole_writes() != walks_whole_writes_) {
    walks_.clear();
    walks_whole_writes_ = store_.whole_writes();
  }
  const size_t tree = type_tree_of(WRD_LIST_PTR);
  const auto tree_index = static_cast<uint32_t>(tree);
  if (tree != kNoTree) {
    const int32_t P = walks_.node_of(WRD, tree_index);
    if (P != -1 && walks_.walk(P).known()) {
      const TypeWalks::Walk& walk = walks_.walk(P);
      DEPTH += walk.cache_nodes + walk.file_nodes;
      ItemRecord& NODE = store_.rewalk(P, walk.cache_nodes, walk.file_nodes);
      ++NODE.FREQ;
      store_.COUNTS.count(NODE.COUNTS_KEY, count_slot);
      H = false;
      return Counted{P, NODE.FREQ};
    }
  }
  const int64_t cache_reads = store_.RCACHE_NODES;
  const int64_t file_reads = store_.READ_NODES;
  bool created = false;
  turned_ = -1;
  Counted counted;
  const auto create = [&](int32_t P) {
    created = true;
    ItemRecord NODE;
    NODE.set_WRD(store_.keep_text(WRD));
    NODE.BAL = 0;
    NODE.LEFTPTR = NODE.RIGHTPTR = -1;
    NODE.WHICH_BASE = WHICH_BASE;
    NODE.FREQ = 1;
    store_.COUNTS.count(NODE.COUNTS_KEY, count_slot);
    H = true;
    ++counters_.EXCEPTION_UNIQUE;
    store_.WRITE_NODE(P, NODE);
    ++counters_.WRDS_IN_TREE;
    counted = Counted{P, 1};
  };
  const auto repeat = [&](int32_t P) {
    ItemRecord& NODE = store_.CHANGE_NODE(P);
    ++NODE.FREQ;
    store_.COUNTS.count(NODE.COUNTS_KEY, count_slot);
    counted = Counted{P, NODE.FREQ};
  };
  insert(WRD_LIST_PTR, WRD, text_head(WRD), H, "addtowrdlist", create, repeat);
  if (tree != kNoTree) {
    if (created) {
      // A new leaf leaves every walk as it was, and its own is the records
      // read on the way and itself, unless a rotation turned the subtree
      // above it, which holds the leaf.
      walks_.add_type(store_.held_record(counted.node).WRD(), tree_index, counted.node);
      if (turned_ != -1) {
        forget_walks_below(turned_);
      } else {
        const bool cached = counted.node <= store_.MAX_CACHE;
        walks_.set_walk(counted.node,
                        TypeWalks::Walk{static_cast<int32_t>(store_.RCACHE_NODES - cache_reads) + (cached ? 1 : 0),
                                        static_cast<int32_t>(store_.READ_NODES - file_reads) + (cached ? 0 : 1)});
      }
    } else {
      // A repeat reads each record on its way once, and writes it back.
      walks_.set_walk(counted.node, TypeWalks::Walk{static_cast<int32_t>(store_.RCACHE_NODES - cache_reads),
                                                    static_cast<int32_t>(store_.READ_NODES - file_reads)});
    }
  }
  walks_whole_writes_ = store_.whole_writes();
  return counted;
}

void ItemTrees::ADD_TO_FAM_LIST(int32_t& WRD_LIST_PTR, const ItemRecord& FAM_NODE, bool& H, SparseCounts counts) {
  const auto create = [&](int32_t P) {
    ItemRecord NODE = FAM_NODE;
    NODE.BAL = 0;
    NODE.LEFTPTR = NODE.RIGHTPTR = -1;
    NODE.COUNTS_KEY = store_.COUNTS.keep(std::move(counts));
    store_.WRITE_NODE(P, NODE);
  };
  const auto repeat = [&](int32_t) { log_.WRITE_MSG("Serious Error in Add to Fam List!", "ERROR", 1); };
  insert(WRD_LIST_PTR, FAM_NODE.WRD(), text_head(FAM_NODE.WRD()), H, "addtofamlist", create, repeat);
}

ItemTrees::Found ItemTrees::CHECK_WRD_LIST(int32_t WRD_LIST_PTR, std::string_view WRD, bool& BAD) {
  const uint64_t head = text_head(WRD);
  int32_t P = WRD_LIST_PTR;
  while (true) {
    if (P == -1) {
      BAD = false;
      return {};
    }
    const ItemRecord& NODE = store_.VIEW_NODE(P, "checklist");
    const int order = NODE.compare_WRD(WRD, head);
    if (order > 0) {
      P = NODE.LEFTPTR;
    } else if (order < 0) {
      P = NODE.RIGHTPTR;
    } else {
      if (NODE.WHICH_BASE != NOT_BASE_WRD) BAD = true;
      return {P, NODE.WHICH_BASE};
    }
  }
}

int32_t ItemTrees::find(int32_t P, std::string_view text, bool fam_count) {
  const uint64_t head = text_head(text);
  while (P != -1) {
    const ItemRecord& NODE = store_.VIEW_NODE(P, "checklist");
    const int order = NODE.compare_WRD(text, head);
    if (order > 0) {
      P = NODE.LEFTPTR;
    } else if (order < 0) {
      P = NODE.RIGHTPTR;
    } else {
      return fam_count ? NODE.FAM_COUNT : NODE.FREQ;
    }
  }
  return 0;
}

int32_t ItemTrees::FIND_WORD(int32_t P, std::string_view WRD) { return find(P, WRD, false); }
int32_t ItemTrees::FIND_FAM_COLLO(int32_t P, std::string_view WRD) { return find(P, WRD, false); }
int32_t ItemTrees::FIND_FAM_WORD(int32_t P, std::string_view WRD) { return find(P, WRD, true); }

}  // namespace brixtel
