# The front door; CMake does the work. Each target first installs the Debian packages that it lacks.
#
#   make play [ARGS="--size 600x800"]   builds the game and runs it
#   make test                           builds everything and runs the tests
#   make build                          builds the game and its tools, optimised, into build/bin/
#   make deb                            builds a Debian package of the game, build/lumora_VERSION_ARCH.deb
#   make check-install                  installs the game into a scratch folder, starts it there, checks the package
#   make server                         runs the hosted database on loopback (see server/run.sh)
#   make sanitize                       runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make format, make check-format      formats the C++ sources, or fails if that would change them
#   make tidy                           runs clang-tidy over the game and its tools, and fails on any finding

JOBS ?= $(shell scripts/jobs)
export LUMORA_CONTENT_JOBS ?= $(JOBS)
SOURCES = find src tests tools -name node_modules -prune -o -name '*.[ch]pp' -print0
# LeakSanitizer stops every thread to look for leaks, and can trip over the graphics driver's own threads as they
# end: under the sanitizers the software renderer draws on the calling thread and keeps no shader cache on disk.
# GCC 12's sanitizer runtime takes a thread-local block of a library loaded at run time (the graphics driver's) that
# starts 16 bytes into a page for one laid out by a C library older than 2.25: it reads the allocator's header in
# front of it as the block's place and size, and its tracer dies scanning there ("Tracer caught signal 11") as the
# program ends. Whether a test meets it depends only on where the heap put that block, so running the test again
# meets it again. intercept_tls_get_addr=0 keeps the runtime out of those blocks: it no longer looks in them for
# pointers, which could only make it report a leak more, never hide one.
SANITIZER_ENVIRONMENT = LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true ASAN_OPTIONS=intercept_tls_get_addr=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/leaks.supp:print_suppressions=0
CTEST_ARGUMENTS = --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 900 --test-dir
CTEST = server/with-server.sh ctest $(CTEST_ARGUMENTS)

.PHONY: play test build deb check-install server sanitize format check-format tidy clean packages
.DEFAULT_GOAL := build
.NOTPARALLEL:

play: build/build.ninja
	ninja -C build -j$(JOBS) lumora content
	build/bin/lumora $(ARGS)

build: build/build.ninja
	ninja -C build -j$(JOBS) src/all tools/all

test: build/build.ninja
	ninja -C build -j$(JOBS)
	$(CTEST) build

deb: build/build.ninja
	@scripts/install-packages dpkg-dev
	ninja -C build -j$(JOBS) lumora content
	scripts/deb build

check-install: build/build.ninja
	@scripts/install-packages dpkg-dev appstream desktop-file-utils lintian
	ninja -C build -j$(JOBS) lumora content
	scripts/check-install build

server:
	server/run.sh

sanitize: build/sanitize/build.ninja
	ninja -C build/sanitize -j$(JOBS)
	$(SANITIZER_ENVIRONMENT) $(CTEST) build/sanitize

format: packages
	$(SOURCES) | xargs -0 -n 50 -P $(JOBS) clang-format -i

check-format: packages
	$(SOURCES) | xargs -0 -n 50 -P $(JOBS) clang-format --dry-run --Werror

tidy: build/build.ninja
	@scripts/install-packages clang-tidy-19
	scripts/tidy --jobs $(JOBS) src tools

clean:
	rm -rf build

packages:
	@scripts/install-packages

build/build.ninja: | packages
	cmake --preset release

build/sanitize/build.ninja: | packages
	cmake --preset sanitize
