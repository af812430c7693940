#include "store/ItemTrees.h"

namespace brixtel {

void ItemTrees::reset() {
  TYPE_TREE_ARRAY.clear();
  FAM_TREE_ARRAY.clear();
  HEIGHT1 = false;
  HEIGHT2 = false;
  DEPTH = 0;
}

template <typename CreateItem, typename OnRepeat>
void ItemTrees::insert(int32_t& P, std::string_view text, bool& H, const char* tag, CreateItem create_item,
                       OnRepeat on_repeat) {
  ++DEPTH;
  NODE_TYPE NODE;
  if (P != -1) store_.READ_NODE(P, NODE, tag);
  if (P == -1) {
    ++store_.SIZEOFTREE;
    P = store_.SIZEOFTREE;
    create_item(NODE, P);
    H = true;
    return;
  }
  const std::string_view here = NODE.WRD.view();
  if (here > text) {
    insert(NODE.LEFTPTR, text, H, tag, create_item, on_repeat);
    store_.WRITE_NODE(P, NODE);
    if (!H) return;
    // Rebalance after left growth.
    if (NODE.BAL == 1) {
      NODE.BAL = 0;
      H = false;
      store_.WRITE_NODE(P, NODE);
    } else if (NODE.BAL == 0) {
      NODE.BAL = -1;
      store_.WRITE_NODE(P, NODE);
    } else {
      const int32_t P1 = NODE.LEFTPTR;
      NODE_TYPE LP1;
      store_.READ_NODE(P1, LP1, tag);
      if (LP1.BAL == -1) {
        NODE.LEFTPTR = LP1.RIGHTPTR;
        LP1.RIGHTPTR = P;
        NODE.BAL = 0;
        store_.WRITE_NODE(P, NODE);
        P = P1;
        store_.WRITE_NODE(P1, LP1);
      } else {
        const int32_t P2 = LP1.RIGHTPTR;
        NODE_TYPE LP2;
        store_.READ_NODE(P2, LP2, tag);
        LP1.RIGHTPTR = LP2.LEFTPTR;
        LP2.LEFTPTR = P1;
        NODE.LEFTPTR = LP2.RIGHTPTR;
        LP2.RIGHTPTR = P;
        NODE.BAL = LP2.BAL == -1 ? 1 : 0;
        LP1.BAL = LP2.BAL == 1 ? -1 : 0;
        store_.WRITE_NODE(P, NODE);
        store_.WRITE_NODE(P1, LP1);
        P = P2;
        store_.WRITE_NODE(P2, LP2);
      }
      store_.READ_NODE(P, NODE, tag);
      NODE.BAL = 0;
      store_.WRITE_NODE(P, NODE);
      H = false;
    }
  } else if (here < text) {
    insert(NODE.RIGHTPTR, text, H, tag, create_item, on_repeat);
    store_.WRITE_NODE(P, NODE);
    if (!H) return;
    // Rebalance after right growth, the mirror image.
    if (NODE.BAL == -1) {
      NODE.BAL = 0;
      H = false;
      store_.WRITE_NODE(P, NODE);
    } else if (NODE.BAL == 0) {
      NODE.BAL = 1;
      store_.WRITE_NODE(P, NODE);
    } else {
      const int32_t P1 = NODE.RIGHTPTR;
      NODE_TYPE LP1;
      store_.READ_NODE(P1, LP1, tag);
      if (LP1.BAL == 1) {
        NODE.RIGHTPTR = LP1.LEFTPTR;
        LP1.LEFTPTR = P;
        NODE.BAL = 0;
        store_.WRITE_NODE(P, NODE);
        P = P1;
        store_.WRITE_NODE(P1, LP1);
      } else {
        const int32_t P2 = LP1.LEFTPTR;
        NODE_TYPE LP2;
        store_.READ_NODE(P2, LP2, tag);
        LP1.LEFTPTR = LP2.RIGHTPTR;
        LP2.RIGHTPTR = P1;
        NODE.RIGHTPTR = LP2.LEFTPTR;
        LP2.LEFTPTR = P;
        NODE.BAL = LP2.BAL == 1 ? -1 : 0;
        LP1.BAL = LP2.BAL == -1 ? 1 : 0;
        store_.WRITE_NODE(P, NODE);
        store_.WRITE_NODE(P1, LP1);
        P = P2;
        store_.WRITE_NODE(P2, LP2);
      }
      store_.READ_NODE(P, NODE, tag);
      NODE.BAL = 0;
      store_.WRITE_NODE(P, NODE);
      H = false;
    }
  } else {
    on_repeat(NODE, P);
    H = false;
  }
}

void ItemTrees::ADD_TO_WRD_LIST(int32_t& WRD_LIST_PTR, std::string_view WRD, bool& H, int32_t WHICH_BASE,
                                int32_t count_slot) {
  const auto create = [&](NODE_TYPE& NODE, int32_t P) {
    NODE = NODE_TYPE{};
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
  const auto repeat = [&](NODE_TYPE& NODE, int32_t P) {
    ++NODE.FREQ;
    ++NODE.COUNTS[count_slot];
    store_.WRITE_NODE(P, NODE);
  };
  insert(WRD_LIST_PTR, WRD, H, "addtowrdlist", create, repeat);
}

void ItemTrees::ADD_TO_FAM_LIST(int32_t& WRD_LIST_PTR, const NODE_TYPE& FAM_NODE, bool& H) {
  const auto create = [&](NODE_TYPE& NODE, int32_t P) {
    NODE = FAM_NODE;
    NODE.INDEX = P;
    NODE.BAL = 0;
    NODE.LEFTPTR = NODE.RIGHTPTR = -1;
    store_.WRITE_NODE(P, NODE);
  };
  const auto repeat = [&](NODE_TYPE&, int32_t) { log_.WRITE_MSG("Serious Error in Add to Fam List!", "ERROR", 1); };
  insert(WRD_LIST_PTR, FAM_NODE.WRD.view(), H, "addtofamlist", create, repeat);
}

void ItemTrees::CHECK_WRD_LIST(int32_t WRD_LIST_PTR, std::string_view WRD, bool& BAD, NODE_TYPE& FNODE) {
  int32_t P = WRD_LIST_PTR;
  NODE_TYPE NODE;
  while (true) {
    if (P == -1) {
      BAD = false;
      FNODE.INDEX = -1;
      return;
    }
    store_.READ_NODE(P, NODE, "checklist");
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
  NODE_TYPE NODE;
  while (P != -1) {
    store_.READ_NODE(P, NODE, "checklist");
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
