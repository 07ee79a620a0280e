#include <cstdlib>
#include <new>

#include "machine/MachineFixture.h"

namespace {

int nAllocations = 0;

}  // namespace

// Out of line, or the compiler sees malloc paired with delete and warns.
[[gnu::noinline]] void* operator new(size_t nSize, const std::nothrow_t&) noexcept {
  ++nAllocations;
  return std::malloc(nSize);
}
void* operator new(size_t nSize) { return operator new(nSize, std::nothrow); }
[[gnu::noinline]] void operator delete(void* pBlock) noexcept { std::free(pBlock); }
void operator delete(void* pBlock, size_t) noexcept { operator delete(pBlock); }

namespace {

TEST_F(MachineTest, SlicesDoNotAllocate) {
  CPC88::m_bWaitEmulation = true;
  PrepareSectorCopy(4);
  ASSERT_GT(nAllocations, 0);

  nAllocations = 0;
  RunMilliseconds(200);
  EXPECT_EQ(nAllocations, 0);
  EXPECT_TRUE(Main::m_bHalting);
}

}  // namespace
