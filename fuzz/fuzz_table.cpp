// The binary table reader: the header, then reads chosen by the input itself, and the one
// table that is read through a reader directly.
#include <span>

#include "core/data/DataReader.h"
#include "core/data/I18nConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  // A DataReaderError is the reader's way to refuse input and ends just this part; other
  // exceptions pass through.
  try {
    Kel::DataReader reader(bytes);
    if (reader.ReadHeader()) Kel::I18nConfig::Deserialize(reader);
  } catch (const Kel::DataReaderError&) {
  }
  try {
    // A new reader starts again at the first byte, header included.
    Kel::DataReader reader(bytes);
    // The cap bounds the number of reads however long the input is.
    for (int step = 0; step < 256 && reader.remaining() > 0; ++step) {
      const int32_t tag = reader.ReadTag();
      if (tag < 0 && reader.remaining() < 4) break;
      // One tag gives both choices, taken unsigned so that a negative tag cannot give a negative
      // length or case. Tag 776 has length 776 >> 8 = 3 and case 776 % 12 = 8, so
      // ReadFloatArray(3).
      const int length = static_cast<int>(static_cast<uint32_t>(tag) >> 8) % 64;
      switch (static_cast<uint32_t>(tag) % 12) {
        case 0: reader.ReadString(); break;
        case 1: reader.ReadInt64(); break;
        case 2: reader.ReadFloat(); break;
        case 3: reader.ReadInt32Array(length); break;
        case 4: reader.ReadStringArray(length); break;
        case 5: reader.ReadStringArray2(length); break;
        case 6: reader.ReadInt64Array2(length); break;
        case 7: reader.ReadBoolArray2(length); break;
        case 8: reader.ReadFloatArray(length); break;
        case 9: reader.ReadUInt64Array(length); break;
        case 10:
          reader.ReadStruct<int>([](int& out, Kel::DataReader& sub) {
            out = sub.ReadInt32();
            sub.ReadString();
          });
          break;
        default: reader.ReadBool(); break;
      }
    }
  } catch (const Kel::DataReaderError&) {
  }
  return 0;
}
