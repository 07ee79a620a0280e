/*
 * Checks CTapeImage, which reads, plays, records and saves tapes in T88 and CMT form. T88 files
 * are put together with CT88Builder and CMT files from raw bytes, and both go through a real file
 * in a temporary folder. Tests with known contents compare tags, times and positions by number,
 * while the damaged and random ones fall back on ExpectSoundTape, which holds for whatever was
 * loaded. Times are in ticks of 1/4800 second.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <random>

#include "machine/media/T88Builder.h"
#include "machine/media/TapeImage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint16_t kMark = CT88Builder::kMark;

Bytes Cut(Bytes vectFile, size_t nDropped) {
  vectFile.resize(vectFile.size() - nDropped);
  return vectFile;
}

class TapeImageTest : public testing::Test {
 protected:
  int LoadT88(const Bytes& vectFile) {
    WriteBytes(m_fstrFile, vectFile);
    return m_tape.Load(m_fstrFile);
  }
  int LoadCmt(const Bytes& vectFile) {
    WriteBytes(m_fstrFile, vectFile);
    return m_tape.LoadCMT(m_fstrFile);
  }
  Bytes SaveT88() {
    EXPECT_EQ(m_tape.Save(m_fstrFile), 0);
    return ReadBytes(m_fstrFile);
  }

  Bytes Play(size_t nLimit = SIZE_MAX) {
    Bytes vectPlayed;
    while (!m_tape.IsAtEnd() && vectPlayed.size() < nLimit) {
      // Skips the silence before the byte, so that TakeByte can be called without letting tape
      // time pass.
      m_tape.m_nWaitTick = 0;
      vectPlayed.push_back(m_tape.TakeByte());
    }
    return vectPlayed;
  }

  // A number for the bytes of each data tag, "." for a short pause and "_" for a long one.
  std::string DescribeTags() const {
    std::string strTags;
    int64_t nEnd = 0;
    for (const auto& tag : m_tape.m_listTag) {
      // Tags must follow each other without a gap or an overlap.
      EXPECT_EQ(tag.m_dwStartTick, nEnd);
      nEnd += tag.m_dwLengthTick;
      if (tag.m_wTagID == kMark) {
        // 9600 ticks are 2 seconds and 960 are a fifth of a second.
        strTags += tag.m_dwLengthTick == 9600 ? " _" : tag.m_dwLengthTick == 960 ? " ." : " ?";
      } else {
        EXPECT_EQ(tag.m_dwLengthTick, tag.m_wDataSize * 88u);
        strTags += " " + std::to_string(tag.m_wDataSize);
      }
    }
    return strTags.erase(0, 1);
  }

  // Whatever was loaded must play in full, wind, and come back unchanged from a t88 file.
  void ExpectSoundTape() {
    // Copied first, because LoadT88 below replaces the contents of m_tape.
    const Bytes vectData = m_tape.m_vectData;
    EXPECT_EQ(Play(), vectData);
    for (int n = 0; n < 4; ++n) {
      m_tape.GetCounterTick();
      m_tape.CounterREW();
    }
    const int nTotal = m_tape.GetTotalTick();
    EXPECT_GE(nTotal, 0);
    EXPECT_EQ(LoadT88(SaveT88()), 0);
    EXPECT_EQ(m_tape.m_vectData, vectData);
    EXPECT_EQ(m_tape.GetTotalTick(), nTotal);
  }

  CTempFolder m_folder;
  const std::string m_fstrFile = m_folder.Path("tape");
  CTapeImage m_tape;
};

TEST_F(TapeImageTest, SavesWhatItLoadedWithAVersionAndWithoutUnknownContents) {
  const auto Build = [](CT88Builder builder, const Bytes& vectComment) {
    builder.Carrier(0x0100, 0, 100).Tag(0x0010, vectComment).Data(100, {1, 2, 3}, 0x01CC);
    // The three bytes last 3 * 44 ticks from 100 on, so the space starts at 232 and the tape ends
    // at 240.
    return builder.Carrier(CT88Builder::kSpace, 232, 8).Build();
  };
  ASSERT_EQ(LoadT88(Build({}, {'h', 'i'})), 0);
  EXPECT_EQ(m_tape.m_strFileName, m_fstrFile);
  EXPECT_EQ(m_tape.m_nWaitTick, 100);
  EXPECT_EQ(m_tape.GetTotalTick(), 240);
  // The comment tag stays in place but loses its text, and a version tag is put in front.
  EXPECT_EQ(SaveT88(), Build(CT88Builder().Version(), {}));
  // Saving a second time must give the same file, so a save does not change the tape.
  EXPECT_EQ(SaveT88(), Build(CT88Builder().Version(), {}));
  ASSERT_EQ(m_tape.SaveCMT(m_fstrFile), 0);
  EXPECT_THAT(ReadBytes(m_fstrFile), ElementsAre(1, 2, 3));
}

TEST_F(TapeImageTest, JoinedFilesAreOneTape) {
  const Bytes vectPart = CT88Builder().Data(10, {7}).Carrier(kMark, 98, 2).Build();
  // Each part is 100 ticks long by its own clock, and the second and third are moved on by what
  // came before. The 30 bytes after the last end tag are ignored.
  ASSERT_EQ(LoadT88(Concat({vectPart, vectPart, vectPart, Bytes(30, 0x1A)})), 0);
  EXPECT_EQ(m_tape.GetTotalTick(), 300);
  EXPECT_EQ(m_tape.GetRealDataBlockCount(), 3);
}

TEST_F(TapeImageTest, ABadFileGivesItsCodeAndLeavesTheTapeEmpty) {
  const CT88Builder good = CT88Builder().Data(0, {1, 2, 3});
  const auto WithTag = [&](uint16_t wID, const Bytes& vectBody) {
    return CT88Builder(good).Tag(wID, vectBody).Build();
  };
  // Code 2 stands for a file that ends too early and 3 for wrong contents. Cutting 1 byte breaks
  // the end tag, and cutting 5 also takes a data byte. The last case announces 3 data bytes but
  // holds 2.
  const std::pair<Bytes, int> aCases[] = {
      {Bytes(23, 'P'), 2},
      {Bytes(24, 'P'), 3},
      {Cut(good.Build(), 1), 2},
      {Cut(good.Build(), 5), 2},
      {Cut(good.Build(), 10), 2},
      {WithTag(0x0001, {0}), 3},
      {WithTag(kMark, Bytes(7)), 3},
      {WithTag(0x0101, Bytes(11)), 3},
      {WithTag(0x0101, Concat({Bytes(8), {3, 0, 0xCC, 0, 1, 2}})), 3},
  };
  for (const auto& [vectFile, nResult] : aCases) {
    // Loads a good tape first, so that there is something for the failing load to clear.
    ASSERT_EQ(LoadT88(good.Build()), 0);
    EXPECT_EQ(LoadT88(vectFile), nResult) << testing::PrintToString(vectFile);
    EXPECT_TRUE(m_tape.m_listTag.empty() && m_tape.m_vectData.empty() && m_tape.IsAtEnd());
    EXPECT_THAT(m_tape.m_strFileName, IsEmpty());
  }
  for (const auto pLoad : {&CTapeImage::Load, &CTapeImage::LoadCMT}) {
    // A file that is not there gives 1, and a folder, which cannot be read as a file, gives 2.
    EXPECT_EQ((m_tape.*pLoad)(m_folder.Path("missing")), 1);
    EXPECT_EQ((m_tape.*pLoad)(m_folder.Path()), 2);
  }
}

TEST_F(TapeImageTest, AFailedSaveLeavesTheOldFile) {
  const Bytes vectOld(100, 'A');
  ASSERT_EQ(LoadCmt(vectOld), 0);
  {
    // Writing more than 50 bytes fails while this object lives, and both forms of the 100 byte
    // tape need more.
    const CFileSizeLimit limit(50);
    EXPECT_EQ(m_tape.Save(m_fstrFile), 2);
    EXPECT_EQ(m_tape.SaveCMT(m_fstrFile), 2);
  }
  EXPECT_EQ(m_tape.Save(m_folder.Path("missing/tape")), 1);
  EXPECT_EQ(m_tape.SaveCMT(m_folder.Path("missing/tape")), 1);
  EXPECT_EQ(ReadBytes(m_fstrFile), vectOld);
  // No half-written file may stay behind either.
  EXPECT_THAT(m_folder.List(), ElementsAre("tape"));
}

TEST_F(TapeImageTest, FindsTheRecordingsOfACmtFile) {
  // Ten D3h and a name of six bytes form a complete BASIC header of 16 bytes, which is followed by
  // a short pause. With 15 bytes it is not recognised.
  const Bytes vectBasic = Concat({Bytes(10, 0xD3), Bytes(6, 'N')});
  // Both records add up to 0 in eight bits: C0h + 00h + 40h = 100h and 2 + AAh + BBh + 99h = 200h.
  const Bytes vectCode = {':', 0xC0, 0x00, 0x40, ':', 2, 0xAA, 0xBB, 0x99};
  const Bytes vectText = Concat({Bytes(6, 0x9C), {'T'}});
  // Ten zero bytes end a BASIC program but nine do not, hence 9 + 1 + 10 = 20 bytes before the
  // next recording. A tag of unrecognised data takes up to 32768 bytes, so 40000 become 32768 and
  // 7232.
  const std::pair<Bytes, const char*> aCases[] = {
      {{}, ""},
      {Bytes(100, 'A'), "_ 100 _"},
      {Bytes(40000, 'A'), "_ 32768 7232 _"},
      {vectBasic, "_ 16 ."},
      {Cut(vectBasic, 1), "_ 15 _"},
      {Concat({{1, 2}, vectBasic, Bytes(9), {1}, Bytes(10), {1}}), "_ 18 . 20 _ 1 _"},
      {Concat({vectBasic, {1}, Bytes(15)}), "_ 16 . 14 _ 2 _"},
      {Concat({Bytes(3, '$'), Bytes(6, 'N'), vectCode, {':', 0, 0, 0, 0}}), "_ 9 . 13 _ 1 _"},
      {Concat({vectCode, {'X', 'Y'}}), "_ 9 _ 2 _"},
      {Concat({vectCode, {':', 3, 0, 1, 2}}), "_ 12 _ 2 _"},
      {Concat({vectCode, {':'}}), "_ 10 _"},
      {{'n', 1, 2, 3, 0, 'X'}, "_ 5 _ 1 _"},
      {Concat({vectText, {0x0D, 0x0A, 0, 0}}), "_ 10 _ 1 _"},
      {Concat({vectText, vectBasic}), "_ 23 _"},
      {Concat({Bytes(40000, 'A'), vectBasic}), "_ 40016 ."},
      {Concat({Bytes(70000, 'A'), vectBasic}), "_ 32768 32768 4480 ."},
  };
  for (const auto& [vectFile, szTags] : aCases) {
    SCOPED_TRACE(szTags);
    ASSERT_EQ(LoadCmt(vectFile), 0);
    EXPECT_EQ(DescribeTags(), szTags);
    EXPECT_EQ(Play(), vectFile);
  }
}

TEST_F(TapeImageTest, WindsByRecordingsAndCountsTapeTime) {
  // The second recording is in two pieces, after a gap longer than playback waits for.
  CT88Builder builder;
  // The first recording ends at 9600 + 20 * 88 = 11360, which leaves a gap of 20000 ticks. The
  // other two tags touch at 31800 and count as one recording.
  builder.Data(9600, Bytes(20)).Data(31360, Bytes(10), 0x1CC).Data(31800, Bytes(10), 0x1CC);
  ASSERT_EQ(LoadT88(builder.Build()), 0);
  EXPECT_EQ(m_tape.GetRealDataBlockCount(), 2);
  std::vector<int> vectCounter;
  const auto Note = [&] { vectCounter.push_back(m_tape.GetCounterTick()); };
  for (const int nBytes : {0, 10, 10, 15}) {
    Play(nBytes);
    Note();
  }
  // The counter keeps the true tape time across the gap: 31360 + 15 * 44 = 32020.
  EXPECT_THAT(vectCounter, ElementsAre(0, 10480, 11360, 32020));

  vectCounter.clear();
  for (const char chKey : std::string_view("<<<>>>><")) {
    chKey == '<' ? m_tape.CounterREW() : m_tape.CounterFWD();
    Note();
  }
  // Rewinding goes back to where the gap before a recording begins, and stays at 0 once there.
  // Winding forward also stops at 31800, between the two pieces, and then at the end of the tape.
  EXPECT_THAT(vectCounter, ElementsAre(11360, 0, 0, 11360, 31800, 32240, 32240, 11360));
  // Playback waits 9600 ticks at most, although the gap here is 20000.
  EXPECT_EQ(m_tape.m_nWaitTick, 9600);
}

TEST_F(TapeImageTest, PassesOverEmptyDataTags) {
  ASSERT_EQ(LoadT88(CT88Builder().Data(0, {}).Data(50, {1}).Data(500, {}).Build()), 0);
  EXPECT_EQ(m_tape.m_nWaitTick, 50);
  EXPECT_THAT(Play(), ElementsAre(1));
  // The byte ends at 50 + 88 = 138. The empty tag at 500 must not carry the counter further.
  EXPECT_EQ(m_tape.GetCounterTick(), 138);
}

TEST_F(TapeImageTest, HugeTimesStopAtTheLimit) {
  // The end of the first tag, FFFFFFF0h + 176, does not fit in 32 bits, and the second tag starts
  // before the first.
  const Bytes vectPart = CT88Builder().Data(0xFFFFFFF0, {1, 2}).Data(0, {3}).Build();
  const Bytes vectLong = CT88Builder().Carrier(kMark, 0xFFFFFFFF, 0xFFFFFFFF).Build();
  ASSERT_EQ(LoadT88(Concat({vectPart, vectLong, vectPart})), 0);
  EXPECT_EQ(m_tape.m_nWaitTick, 9600);
  // Times are handed out as int, so the total stops at INT_MAX instead of turning negative.
  EXPECT_EQ(m_tape.GetTotalTick(), INT_MAX);
  ExpectSoundTape();
}

TEST_F(TapeImageTest, ARecordingRunsOnPastTheEndOfTime) {
  m_tape.RecordCarrier(INT_MAX);
  // The tape clock is already at its limit here, yet the bytes that follow must still be stored.
  m_tape.RecordCarrier(INT_MAX);
  for (int n = 0; n < 0x8001; ++n) {
    m_tape.RecordByte(n);
  }
  // A data tag holds 8000h bytes, so the last of the 8001h opens a new one.
  EXPECT_EQ(m_tape.m_listTag.back().m_wDataSize, 1);
  m_tape.MakeBlockInfo();
  ExpectSoundTape();
  EXPECT_EQ(m_tape.m_vectData.size(), 0x8001u);
}

TEST_F(TapeImageTest, AFullTapeStopsGrowingAndStillLoads) {
  // Most of it is laid out by hand, for speed.
  constexpr uint32_t kTagSize = 0x8000;
  // Leaves out two tags, which keeps the tape less than 64 KB short of the limit.
  for (uint32_t n = 0; n < CTapeImage::kMaxFileSize / kTagSize - 2; ++n) {
    m_tape.m_listTag.push_back(
        {.m_wTagID = CTapeImage::kTagData, .m_wDataSize = kTagSize, .m_dwDataOfs = n * kTagSize});
  }
  // The data must match the offsets given to the tags above.
  m_tape.m_vectData.resize(m_tape.m_listTag.size() * kTagSize);
  EXPECT_FALSE(m_tape.IsFull());
  // A carrier tag takes 12 bytes and a data tag with one byte takes 17, so 5000 rounds ask for
  // 145000 bytes, more than is left.
  for (int n = 0; n < 5000; ++n) {
    m_tape.RecordCarrier(100);
    m_tape.RecordByte(n);
  }
  EXPECT_TRUE(m_tape.IsFull());
  ASSERT_EQ(m_tape.Save(m_fstrFile), 0);
  CTapeImage tapeLoaded;
  EXPECT_EQ(tapeLoaded.Load(m_fstrFile), 0);
  // Compared as a plain truth value, so that a failure does not print the whole tape.
  EXPECT_TRUE(tapeLoaded.m_vectData == m_tape.m_vectData);

  // A larger file is refused, never cut short.
  std::filesystem::resize_file(m_fstrFile, CTapeImage::kMaxFileSize + 1);
  EXPECT_EQ(m_tape.LoadCMT(m_fstrFile), 2);
}

TEST_F(TapeImageTest, DamagedT88FilesLoadSoundlyOrNotAtAll) {
  CT88Builder builder;
  builder.Version().Carrier(kMark, 0, 90).Data(90, {1, 2, 3}).Data(400, {}).Data(500, {4}, 0x1CC);
  // Two joined files, so that damage can also hit the place where one ends and the next begins.
  const Bytes vectGood = Concat({builder.Build(), builder.Build()});
  std::mt19937 random(88);
  int nLoaded = 0;
  for (int nRound = 0; nRound < 500 && !HasFailure(); ++nRound) {
    Bytes vectFile = vectGood;
    for (int n = random() % 5; n >= 0; --n) {
      // Leaves the 24 byte ID alone, or the file would be refused before its tags are read. Half
      // of the values are -1, 0 or 1, which as bytes are FFh, 0 and 1 and lie at the edges of size
      // fields.
      vectFile[24 + random() % (vectFile.size() - 24)] = random() % 2 ? random() : random() % 3 - 1;
    }
    if (LoadT88(Cut(vectFile, random() % 4 ? 0 : random() % vectFile.size())) == 0) {
      ++nLoaded;
      ExpectSoundTape();
    } else {
      // A refused file must leave no tags behind.
      EXPECT_THAT(m_tape.m_listTag, IsEmpty());
    }
  }
  EXPECT_GT(nLoaded, 100);
}

TEST_F(TapeImageTest, AnyCmtFilePlaysBackEveryByte) {
  // These are the bytes that headers, records and line ends are made of, so random runs of them
  // often start a recording without finishing it.
  const Bytes vectLeads = {'$', ':', 'n', 0xD3, 0x9C, 0x0D, 0x0A, 0x00, 0x02};
  std::mt19937 random(88);
  for (int nRound = 0; nRound < 200 && !HasFailure(); ++nRound) {
    Bytes vectFile;
    for (int n = random() % 12; n >= 0; --n) {
      // Runs of 1 to 17 bytes fall on both sides of the ten D3h and the six 9Ch that make a
      // header.
      const size_t nCount = 1 + random() % 17;
      vectFile.insert(vectFile.end(), nCount, vectLeads[random() % vectLeads.size()]);
    }
    ASSERT_EQ(LoadCmt(vectFile), 0);
    // However the file is split into recordings, no byte may be lost, added or moved.
    EXPECT_EQ(m_tape.m_vectData, vectFile);
    ExpectSoundTape();
  }
}

}  // namespace
