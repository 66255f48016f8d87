# Makes TO a copy of the folder FROM and nothing else:
#   cmake -DFROM=dir -DTO=dir -P fresh_copy.cmake
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO})
