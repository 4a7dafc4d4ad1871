# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test bench deps build build-programs build-sanitize clean format check-format check-without-qt

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The program folder alone (the programs and their data, no test program): all that `make run` needs.
build-programs: deps
	cmake --preset default
	cmake --build --preset default --target program_folder -j $(JOBS)

build-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

run: build-programs
	cd build/Kastrel2007 && ./Kastrel2007

# Both runs go to their end and the output closes with one line per run (scripts/run-tests).
test: build build-sanitize
	JOBS=$(JOBS) scripts/run-tests sanitize:sanitizers default:normal

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-bench

# Formats every C++ file with .clang-format; check-format only reports (CI runs it).
format: deps
	scripts/format

check-format: deps
	scripts/format --check

# The engines, the application's core and their tests built and tested without Qt.
check-without-qt: deps
	JOBS=$(JOBS) scripts/check-without-qt

clean:
	rm -rf build build-sanitize build-bench build-noqt
