#include "store/ItemTrees.h"

namespace brixtel {

void ItemTrees::reset() {
  TYPE_TREE_ARRAY.clear();
  FAM_TREE_ARRAY.clear();
  HEIGHT1 = false;
  HEIGHT2 = false;
  DEPTH = 0;
}

namespace {

// The tree fields of one record, copied out of the store.
struct Links {
  int8_t BAL;
  int32_t LEFTPTR;
  int32_t RIGHTPTR;
};

Links links_of(const NODE_TYPE& node) { return Links{node.BAL, node.LEFTPTR, node.RIGHTPTR}; }

// "Write the record as read, with its tree fields changed": the other fields
// of the stored record are untouched between the read and this write.
void write_links(NodeStore& store, int32_t P, const Links& links) {
  NODE_TYPE& stored = store.CHANGE_NODE(P);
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

}  // namespace

// The AVL insertion on node numbers. Every record visit is a counted store
// call in the order of the read-modify-write procedure; records are read
// through views and written by changing their tree fields in place, which
// leaves the store exactly as whole-record copies would.
template <typename CreateItem, typename OnRepeat>
void ItemTrees::insert(int32_t& P, std::string_view text, bool& H, const char* tag, CreateItem create_item,
                       OnRepeat on_repeat) {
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
    const NODE_TYPE& read = store_.VIEW_NODE(P, tag);
    NODE = links_of(read);
    order = read.WRD.view().compare(text);
  }
  if (order > 0) {
    insert(NODE.LEFTPTR, text, H, tag, create_item, on_repeat);
    write_links(store_, P, NODE);
    if (!H) return;
    // Rebalance after left growth.
    if (NODE.BAL == 1) {
      NODE.BAL = 0;
      H = false;
      write_links(store_, P, NODE);
    } else if (NODE.BAL == 0) {
      NODE.BAL = -1;
      write_links(store_, P, NODE);
    } else {
      const int32_t P1 = NODE.LEFTPTR;
      Links LP1 = links_of(store_.VIEW_NODE(P1, tag));
      if (LP1.BAL == -1) {
        NODE.LEFTPTR = LP1.RIGHTPTR;
        LP1.RIGHTPTR = P;
        NODE.BAL = 0;
        write_links(store_, P, NODE);
        P = P1;
        write_links(store_, P1, LP1);
      } else {
        const int32_t P2 = LP1.RIGHTPTR;
        Links LP2 = links_of(store_.VIEW_NODE(P2, tag));
        LP1.RIGHTPTR = LP2.LEFTPTR;
        LP2.LEFTPTR = P1;
        NODE.LEFTPTR = LP2.RIGHTPTR;
        LP2.RIGHTPTR = P;
        NODE.BAL = LP2.BAL == -1 ? 1 : 0;
        LP1.BAL = LP2.BAL == 1 ? -1 : 0;
        write_links(store_, P, NODE);
        write_links(store_, P1, LP1);
        P = P2;
        write_links(store_, P2, LP2);
      }
      settle_root(store_, P, tag);
      H = false;
    }
  } else if (order < 0) {
    insert(NODE.RIGHTPTR, text, H, tag, create_item, on_repeat);
    write_links(store_, P, NODE);
    if (!H) return;
    // Rebalance after right growth, the mirror image.
    if (NODE.BAL == -1) {
      NODE.BAL = 0;
      H = false;
      write_links(store_, P, NODE);
    } else if (NODE.BAL == 0) {
      NODE.BAL = 1;
      write_links(store_, P, NODE);
    } else {
      const int32_t P1 = NODE.RIGHTPTR;
      Links LP1 = links_of(store_.VIEW_NODE(P1, tag));
      if (LP1.BAL == 1) {
        NODE.RIGHTPTR = LP1.LEFTPTR;
        LP1.LEFTPTR = P;
        NODE.BAL = 0;
        write_links(store_, P, NODE);
        P = P1;
        write_links(store_, P1, LP1);
      } else {
        const int32_t P2 = LP1.LEFTPTR;
        Links LP2 = links_of(store_.VIEW_NODE(P2, tag));
        LP1.LEFTPTR = LP2.RIGHTPTR;
        LP2.RIGHTPTR = P1;
        NODE.RIGHTPTR = LP2.LEFTPTR;
        LP2.LEFTPTR = P;
        NODE.BAL = LP2.BAL == 1 ? -1 : 0;
        LP1.BAL = LP2.BAL == -1 ? 1 : 0;
        write_links(store_, P, NODE);
        write_links(store_, P1, LP1);
        P = P2;
        write_links(store_, P2, LP2);
      }
      settle_root(store_, P, tag);
      H = false;
    }
  } else {
    on_repeat(P);
    H = false;
  }
}

void ItemTrees::ADD_TO_WRD_LIST(int32_t& WRD_LIST_PTR, std::string_view WRD, bool& H, int32_t WHICH_BASE,
                                int32_t count_slot) {
  const auto create = [&](int32_t P) {
    NODE_TYPE NODE;
    NODE.INDEX = P;
    NODE.WRD = WRD;
    NODE.BAL = 0;
    NODE.LEFTPTR = NODE.RIGHTPTR = -1;
    NODE.WHICH_BASE = WHICH_BASE;
    NODE.FREQ = 1;
    NODE.COUNTS[count_slot] = 1;
    H = true;
    ++counters_.EXCEPTION_UNIQUE;
    store_.WRITE_NODE(P, NODE);
    ++counters_.WRDS_IN_TREE;
  };
  const auto repeat = [&](int32_t P) {
    NODE_TYPE& NODE = store_.CHANGE_NODE(P);
    ++NODE.FREQ;
    ++NODE.COUNTS[count_slot];
  };
  insert(WRD_LIST_PTR, WRD, H, "addtowrdlist", create, repeat);
}

void ItemTrees::ADD_TO_FAM_LIST(int32_t& WRD_LIST_PTR, const NODE_TYPE& FAM_NODE, bool& H) {
  const auto create = [&](int32_t P) {
    NODE_TYPE NODE = FAM_NODE;
    NODE.INDEX = P;
    NODE.BAL = 0;
    NODE.LEFTPTR = NODE.RIGHTPTR = -1;
    store_.WRITE_NODE(P, NODE);
  };
  const auto repeat = [&](int32_t) { log_.WRITE_MSG("Serious Error in Add to Fam List!", "ERROR", 1); };
  insert(WRD_LIST_PTR, FAM_NODE.WRD.view(), H, "addtofamlist", create, repeat);
}

void ItemTrees::CHECK_WRD_LIST(int32_t WRD_LIST_PTR, std::string_view WRD, bool& BAD, NODE_TYPE& FNODE) {
  int32_t P = WRD_LIST_PTR;
  while (true) {
    if (P == -1) {
      BAD = false;
      FNODE.INDEX = -1;
      return;
    }
    const NODE_TYPE& NODE = store_.VIEW_NODE(P, "checklist");
    const std::string_view here = NODE.WRD.view();
    if (here > WRD) {
      P = NODE.LEFTPTR;
    } else if (here < WRD) {
      P = NODE.RIGHTPTR;
    } else {
      FNODE = NODE;
      if (NODE.WHICH_BASE != NOT_BASE_WRD) BAD = true;
      return;
    }
  }
}

int32_t ItemTrees::find(int32_t P, std::string_view text, bool fam_count) {
  while (P != -1) {
    const NODE_TYPE& NODE = store_.VIEW_NODE(P, "checklist");
    const std::string_view here = NODE.WRD.view();
    if (here > text) {
      P = NODE.LEFTPTR;
    } else if (here < text) {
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
