#pragma once
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

/// A fresh temporary folder for store files, removed with everything in it.
class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchyard-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StoreFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path store() const { return path_ / "settings.db"; }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }

  /// Runs every statement of `sql` through a separate connection, creating the file if needed;
  /// "" or the error.
  static std::string Exec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    char* message = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    std::string error = rc == SQLITE_OK ? "" : message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
  }

  /// Runs `body` in a child process that owns the folder, as an ordinary user when the tests run as
  /// root (who may write read-only files), and fails the test when a check in it failed (the child
  /// prints its failures as usual).
  void RunAsOwner(const std::function<void()>& body) const {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
      ASSERT_EQ(chown(path_.c_str(), kNobody, kNobody), 0);
    }
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (root && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                   setresuid(kNobody, kNobody, kNobody) != 0)) {
        _exit(2);
      }
      body();
      std::fflush(stdout);
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the owner's checks failed (see above)";
  }

  /// The first column of every row of `sql`, through a separate connection (as another process
  /// would see the file); {"error: ..."} when it fails.
  static std::vector<std::string> Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text ? text : "NULL");
      }
    }
    if (rc != SQLITE_DONE) rows = {std::string("error: ") + sqlite3_errmsg(db)};
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
