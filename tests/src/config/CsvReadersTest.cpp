#include <gtest/gtest.h>

#include <filesystem>

#include "src/config/CSVConvertManager.h"
#include "src/config/CsvBaseMgr.h"
#include "src/config/CsvDataTools.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

struct Item {
    int32_t id = 0;
    std::string name;
    float weight = 0;
    int32_t count = 0;
    static constexpr auto fields =
        std::make_tuple(engine::Field("id", &Item::id), engine::Field("name", &Item::name),
                        engine::Field("weight", &Item::weight), engine::Field("count", &Item::count));
};

class ItemMgr : public lumatrek::CsvBaseMgr<Item> {
protected:
    [[nodiscard]] std::string filePath() const override { return "Tables/Items"; }
};

class CsvReadersTest : public ::testing::Test {
protected:
    CsvReadersTest() { engine.GetResources().SetRoot(folder.Path()); }

    // Writes the resource "Tables/Items" and returns its file path.
    std::string Write(const std::string& text) {
        const std::filesystem::path file = folder.Path() / "Tables" / "Items.csv";
        testsupport::WriteFile(file, text);
        return file.string();
    }
    static std::vector<int32_t> Ids(const lumatrek::CsvRecords<Item>& records) {
        std::vector<int32_t> ids;
        for (const auto& [id, record] : records) ids.push_back(id);
        return ids;
    }

    const testsupport::ScratchFolder folder;
    engine::Engine engine;
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(CsvReadersTest, HeaderOnlyGivesNoRecords) {
    const std::string file = Write("id,name,weight,count\n\n");
    EXPECT_TRUE(lumatrek::CSVConvertManager::ReadCSVData<Item>(file, true).empty());
    EXPECT_TRUE(lumatrek::CsvDataTools::ReadCsvData<Item>("Tables/Items").empty());
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(CsvReadersTest, RepeatedIdStopsTheStrictReaderAndIsSkippedByTheLenientOne) {
    const std::string file = Write("id,name,weight,count\n1,a,1,1\n2,b,2,2\n2,c,3,3\n3,d,4,4\n");
    EXPECT_EQ(Ids(lumatrek::CSVConvertManager::ReadCSVData<Item>("Tables/Items", false)),
              (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(capture.errors, std::vector<std::string>{"the id is already exist!!"});
    capture.Clear();
    const lumatrek::CsvRecords<Item> lenient = lumatrek::CsvDataTools::ReadCsvData<Item>("Tables/Items");
    EXPECT_EQ(Ids(lenient), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(lenient[1].second.name, "b");
    EXPECT_EQ(capture.errors, std::vector<std::string>{"表 Tables/Items第一列数据（ID）重复"});
}

TEST_F(CsvReadersTest, BadCellIsReportedAndTheRestOfTheRecordFilled) {
    const std::string file = Write("id,name,weight,count\r\n7, 名字 ,abc,5\r\n");
    const auto strict = lumatrek::CSVConvertManager::ReadCSVData<Item>(file, true);
    ASSERT_EQ(strict.size(), 1u);
    EXPECT_EQ(strict[0].second.name, " 名字 ");
    EXPECT_EQ(strict[0].second.weight, 0.0f);
    EXPECT_EQ(strict[0].second.count, 5);
    EXPECT_EQ(capture.errors, std::vector<std::string>{
                                  "(anonymous namespace)::Item里的字段,行数1对应不上值abc路径为" + file});
    capture.Clear();

    const auto lenient = lumatrek::CsvDataTools::ReadCsvData<Item>("Tables/Items");
    ASSERT_EQ(lenient.size(), 1u);
    EXPECT_EQ(lenient[0].second.name, "名字");
    EXPECT_EQ(lenient[0].second.count, 5);
    EXPECT_EQ(capture.errors,
              std::vector<std::string>{"报错信息: the text is not a number  --》 \r\n  (anonymous "
                                       "namespace)::Item  里的字段 ：weight类型  对应不上值 abc路径"
                                       "Tables/Items"});
}

TEST_F(CsvReadersTest, ShortLineReportsEachMissingField) {
    Write("id,name,weight,count\n4,x\n");
    const auto lenient = lumatrek::CsvDataTools::ReadCsvData<Item>("Tables/Items");
    ASSERT_EQ(lenient.size(), 1u);
    EXPECT_EQ(lenient[0].second.name, "x");
    EXPECT_EQ(capture.errors.size(), 2u);
}

TEST_F(CsvReadersTest, ManagerReadsOnceAndAnswersUnknownIdsWithNothing) {
    const std::string file = Write("id,name,weight,count\n1,a,1.5,1\n2,b,2,2\n");
    ItemMgr manager;
    ASSERT_EQ(manager.GetData().size(), 2u);
    std::filesystem::remove(file);
    EXPECT_FLOAT_EQ(manager.GetSingleData(1)->weight, 1.5f);
    EXPECT_FALSE(manager.GetSingleData(9));
    EXPECT_TRUE(capture.errors.empty());
}

}  // namespace
