#include "platform/zip_archive.h"

#include <zip.h>

#include <cstdio>

namespace platform {

namespace {

ZipFailure error_text(zip_error_t* error) { return {zip_error_strerror(error)}; }

// The bytes a buffer source holds after its archive was closed into it.
support::Result<std::string, ZipFailure> source_bytes(zip_source_t* source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(source) < 0)
        return error_text(zip_source_error(source));
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return error_text(zip_source_error(source));
    return bytes;
}

// Adds every part; false with the archive's error set when one cannot be added.
bool add_parts(zip_t* archive, const std::vector<docx::Part>& parts) {
    for (const auto& part : parts) {
        // The part's bytes stay alive until the archive is closed: libzip reads them then.
        zip_source_t* data = zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0);
        if (data == nullptr) return false;
        const zip_int64_t index = zip_file_add(archive, part.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            return false;
        }
        const zip_int32_t method = part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) < 0) return false;
    }
    return true;
}

}  // namespace

support::Result<std::string, ZipFailure> zip_parts(const std::vector<docx::Part>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr) {
        ZipFailure failure = error_text(&error);
        zip_error_fini(&error);
        return failure;
    }
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        ZipFailure failure = error_text(&error);
        zip_error_fini(&error);
        zip_source_free(buffer);
        return failure;
    }
    zip_error_fini(&error);
    zip_source_keep(buffer);  // the written archive is read back from it after the close

    if (!add_parts(archive, parts) || zip_close(archive) < 0) {
        ZipFailure failure{zip_strerror(archive)};
        zip_discard(archive);
        zip_source_free(buffer);
        return failure;
    }
    auto bytes = source_bytes(buffer);
    zip_source_free(buffer);
    return bytes;
}

}  // namespace platform
